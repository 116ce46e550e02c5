#pragma once
// SkinPanel is the lobby's skin screen: the player picks a character that
// has skins, sees the figure it would wear, and takes off, wears or buys
// its skins. The lobby opens it with its selected hero and, when it
// closes, refreshes and selects that hero again, so a skin worn here shows
// on the stage at once (and on the board token, which asks the profile).
//
// Built once, hidden between openings; every `open` sets the selected
// character. The character list and the options are rebuilt at every
// refresh. Every change is saved when it is made, so leaving saves nothing.

#include <string>

#include "ui/lobby_panel.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace varendali {

class HeroDisplay;
class TwoLineButton;

class SkinPanel : public LobbyPanel {
public:
    static constexpr const char* NODE_NAME = "SkinPanel";
    static constexpr float EDGE = 36;
    static constexpr float VEIL_OPACITY = 0.9f;
    static constexpr float LEFT_WIDTH = 300;
    static constexpr float RIGHT_WIDTH = 460;
    static constexpr float FACE_SIZE = 64;
    static constexpr float OPTION_HEIGHT = 84;
    static constexpr engine::Color SELECTED_TINT{1.3f, 1.2f, 0.9f, 1};

    SkinPanel();
    ~SkinPanel() override;

    // Shows the panel with that character selected, or the hero when the
    // character has no skins.
    void open(const std::string& character = "char_boy");

    // The hero's name is "SKIN_AVATAR"; others their roster name, or their id.
    static std::string character_name(const std::string& character);

    // --- what the panel shows (tests) -------------------------------------------------
    const std::string& selected() const { return _selected; }
    engine::Label& diamond_count() const { return *_diamonds; }
    engine::Label& title_line() const { return *_title; }
    engine::Label& status_line() const { return *_status; }
    HeroDisplay& preview() const { return *_preview; }
    // The model the preview was last asked to show.
    const std::string& preview_model() const { return _preview_model; }
    // The character buttons and the options, as shown now.
    std::vector<engine::Button*> character_buttons() const;
    std::vector<TwoLineButton*> options() const;

protected:
    void _ready() override;

private:
    void build_body();
    void refresh();
    void fill_characters();
    void fill_options();
    void add_option(const std::string& title, const std::string& detail, bool owned, bool worn,
                    const std::string& skin_id);
    void select(const std::string& character);
    void wear(const std::string& skin_id);
    void buy(const std::string& skin_id);
    void leave();
    void fit_columns(engine::Vec2 viewport);

    std::string _selected = "char_boy";
    std::string _preview_model;
    engine::Weak<engine::Label> _diamonds;
    engine::Weak<engine::Control> _characters;
    engine::Weak<engine::Control> _left;
    engine::Weak<HeroDisplay> _preview;
    engine::Weak<engine::Control> _right;
    engine::Weak<engine::Label> _title;
    engine::Weak<engine::Control> _options;
    engine::Weak<engine::Label> _status;
    engine::ScopedConnection _viewport_connection;
};

}  // namespace varendali
