#pragma once
// LobbyPanel is the common frame of the lobby's full-screen panels (prize
// wheel, shop, skins): a screen layer over the lobby, hidden until opened,
// whose dim veil takes every pointer input meant for the lobby behind it,
// with the themed panel inside a margin and a column to fill. Each panel
// announces `closed` when the player leaves it.
//
// The profile is the lobby's and shared with it: the panel holds only the
// profile's handle and does nothing while none is set or after the
// profile has gone (asserted in debug builds, since the lobby sets it
// before the first opening and outlives its panels).

#include <memory>

#include "core/player_profile.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/canvas_layer.h"

namespace engine {
class Button;
class Control;
class HBoxContainer;
class Label;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace varendali {

class LobbyPanel : public engine::CanvasLayer {
public:
    static constexpr int LAYER = 25;

    void set_profile(PlayerProfile& profile) { _profile = profile.handle(); }
    // The shared profile, or nullptr when none is set or it has gone.
    PlayerProfile* profile() const;
    bool is_open() const { return is_visible(); }

    engine::Button& back_button() const { return *_back; }
    engine::Sink<>& closed() { return _closed; }

protected:
    LobbyPanel(std::string name, float edge, float veil_opacity);

    engine::VBoxContainer& column() const { return *_column; }
    engine::Control& root() const { return *_root; }
    // A header row at the top of the column, for the panel to fill.
    engine::HBoxContainer& header() const { return *_header; }
    // Adds the back button "LOBBY_BACK" at the end of `parent`.
    void add_back_button(engine::Control& parent);
    // A counter chip (the chip box) with a reward picture and a number; gives the number's label.
    static engine::Label& add_chip(engine::Control& parent, std::int64_t reward_kind);
    // Hides the panel and announces `closed`.
    void close_panel();

    float edge() const { return _edge; }

private:
    std::weak_ptr<PlayerProfile*> _profile;
    float _edge;
    engine::Weak<engine::Control> _root;
    engine::Weak<engine::VBoxContainer> _column;
    engine::Weak<engine::HBoxContainer> _header;
    engine::Weak<engine::Button> _back;
    engine::Signal<> _closed;
};

}  // namespace varendali
