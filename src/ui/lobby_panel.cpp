/*
 * Builds the frame that the lobby's panels share and handles its closing. The constructor makes a
 * hidden layer and keeps weak handles to the parts that a derived panel fills with its back button
 * and chips. The hub sets the profile after construction, so a panel's constructor cannot read it
 * yet. Closing tells the listeners, among them the hub, which then refreshes itself.
 */
#include "ui/lobby_panel.h"

#include <cassert>

#include "audio/audio.h"
#include "core/text.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"
#include "ui/reward_icon.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Control;
using VT = VarendaliTheme;

namespace {
constexpr float CHIP_PICTURE = 30;
constexpr float BACK_WIDTH = 150;
}  // namespace

LobbyPanel::LobbyPanel(std::string name, float edge, float veil_opacity)
    : CanvasLayer(std::move(name), LAYER), _edge(edge) {
    set_visible(false);
    auto& root = add<Control>("Root");
    root.set_theme(VT::create());
    root.set_anchors_preset(Control::Preset::FULL_RECT);
    root.set_mouse_filter(Control::MouseFilter::STOP);
    _root = &root;
    auto& veil = root.add<engine::ColorRect>(engine::Color{0.02f, 0.01f, 0.01f, veil_opacity}, "Veil");
    veil.set_anchors_preset(Control::Preset::FULL_RECT);
    veil.set_mouse_filter(Control::MouseFilter::STOP);
    auto& panel = root.add<engine::PanelContainer>("Panel");
    panel.set_anchors_and_offsets_preset(Control::Preset::FULL_RECT, edge);
    auto& column = panel.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 10);
    _column = &column;
    auto& header = column.add<engine::HBoxContainer>("Header");
    header.add_theme_constant_override("separation", 20);
    _header = &header;
}

// The weak handle guards a pointer to the profile: locking it tells whether the profile still
// lives, and the dereference gives its address. With asserts compiled out a dead handle yields
// nullptr, so callers must test the result.
PlayerProfile* LobbyPanel::profile() const {
    auto handle = _profile.lock();
    assert(handle && "a lobby panel is used before the lobby handed it the profile, or after the profile went");
    return handle ? *handle : nullptr;
}

// back_button() dereferences the handle set here, so it may be called only after this.
void LobbyPanel::add_back_button(Control& parent) {
    auto& back = parent.add<engine::Button>(Text::of("LOBBY_BACK"), "Back");
    back.set_custom_minimum_size({BACK_WIDTH, 56});
    back.set_focus_mode(Control::FocusMode::ALL);
    back.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    _back = &back;
}

// The chip starts at 0 and the caller writes the number through the returned label, which the row
// owns.
engine::Label& LobbyPanel::add_chip(Control& parent, std::int64_t reward_kind) {
    auto& chip = parent.add<engine::PanelContainer>("Chip");
    chip.add_theme_stylebox_override("panel", VT::chip_box());
    chip.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    auto& row = chip.add<engine::HBoxContainer>("Row");
    row.add_theme_constant_override("separation", 8);
    auto& icon = row.add<RewardIcon>();
    icon.set_kind(reward_kind);
    icon.set_custom_minimum_size({CHIP_PICTURE, CHIP_PICTURE});
    icon.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    auto label = VT::heading("0", VT::FONT_SIZE_BUTTON, VT::PARCHMENT);
    label->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    return row.add_child(std::move(label));
}

void LobbyPanel::close_panel() {
    // Hidden before the signal goes out, so a listener finds is_open already false.
    set_visible(false);
    _closed.emit();
}

}  // namespace varendali
