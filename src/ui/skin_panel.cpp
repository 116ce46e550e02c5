/*
 * Builds a three-column body once and then refills two of its columns from the player's profile.
 * Opening, selecting a character, wearing and buying all end in `refresh`, which redraws the
 * purse, both lists and the preview from `_selected` and the profile, so no button keeps state of
 * its own. The purchase rules, saving and their sounds lie in `SkinPurchase`; the code here only
 * turns its outcomes into text and a refresh. List buttons run the handlers that replace them,
 * which is why old rows are freed late.
 */
#include "ui/skin_panel.h"

#include <algorithm>

#include "audio/audio.h"
#include "battle/folklore_roster.h"
#include "core/character_models.h"
#include "core/skin_catalog.h"
#include "core/text.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/v_box_container.h"
#include "ui/fighter_portrait.h"
#include "ui/glyph_icon.h"
#include "ui/hero_display.h"
#include "ui/reward_icon.h"
#include "ui/skin_purchase.h"
#include "ui/two_line_button.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Button;
using engine::Control;
using engine::Label;
using VT = VarendaliTheme;

namespace {

constexpr float BODY_GAP = 16;
// Room that `fit_columns` sets aside for the preview; the preview itself gets no minimum size, so
// a very narrow window can still squeeze it below this.
constexpr float PREVIEW_LEAST = 220;
// The least widths must not exceed `LEFT_WIDTH` and `RIGHT_WIDTH`, since `std::clamp` is undefined
// when its lower bound is above its upper one.
constexpr float LEFT_LEAST = 230;
constexpr float OPTION_RIGHT_INSET = 20;
constexpr float RIGHT_LEAST = 360;
// The panel's own frame around its content, either box.
constexpr float PANEL_FRAME = 2 * 38;

// Rebuilt lists go at the end of the frame: the pressed button may be one of them.
void empty_later(Control& list) {
    // Hiding takes the old rows off the screen at once, while the queued free leaves them in the
    // child list until later; code that reads a list must therefore skip them.
    for (const auto& child : list.children()) {
        if (auto* control = dynamic_cast<Control*>(child.get())) control->hide();
        child->queue_free();
    }
}

// Right after a refill a list holds both the dying rows and the new ones, so the queued ones are
// left out here.
template <class T>
std::vector<T*> shown_children(const Control& list) {
    std::vector<T*> out;
    for (const auto& child : list.children())
        if (!child->is_queued_for_deletion())
            if (auto* typed = dynamic_cast<T*>(child.get())) out.push_back(typed);
    return out;
}

// Hands back two different controls: the returned scroll container is the one to size, while
// `rows` receives the inner list that is emptied and refilled. Sideways scrolling is off, so rows
// take the column's width.
engine::ScrollContainer& scroll_list(Control& parent, const char* name, engine::Weak<Control>& rows) {
    auto& scroll = parent.add<engine::ScrollContainer>(name);
    scroll.set_horizontal_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    scroll.set_v_size_flags(Control::SIZE_EXPAND_FILL);
    auto& list = scroll.add<engine::VBoxContainer>("Rows");
    list.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    list.add_theme_constant_override("separation", 8);
    rows = &list;
    return scroll;
}

}  // namespace

SkinPanel::SkinPanel() : LobbyPanel(NODE_NAME, EDGE, VEIL_OPACITY) {
    auto title = VT::heading(Text::of("SKIN_TITLE"), VT::FONT_SIZE_TITLE);
    title->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    header().add_child(std::move(title));
    _diamonds = &add_chip(header(), RewardIcon::DIAMOND);
    add_back_button(header());
    back_button().pressed().connect(*this, [this] { leave(); });
    build_body();
}

SkinPanel::~SkinPanel() = default;

void SkinPanel::build_body() {
    auto& body = column().add<engine::HBoxContainer>("Body");
    body.set_v_size_flags(Control::SIZE_EXPAND_FILL);
    body.add_theme_constant_override("separation", static_cast<int>(BODY_GAP));
    auto& left = scroll_list(body, "Characters", _characters);
    left.set_custom_minimum_size({LEFT_WIDTH, 0});
    _left = &left;
    auto& preview = body.add<HeroDisplay>();
    preview.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    preview.set_v_size_flags(Control::SIZE_EXPAND_FILL);
    preview.set_mouse_filter(Control::MouseFilter::IGNORE);
    _preview = &preview;
    auto& right = body.add<engine::VBoxContainer>("OptionColumn");
    right.add_theme_constant_override("separation", 8);
    right.set_custom_minimum_size({RIGHT_WIDTH, 0});
    _right = &right;
    _title = &right.add_child(VT::name_label("", VT::FONT_SIZE_HEADING, VT::TRIM_BRIGHT));
    scroll_list(right, "Options", _options);
    auto status = VT::text_label("", VT::FONT_SIZE_LABEL + 1, VT::TRIM_BRIGHT);
    status->set_autowrap(Label::Autowrap::WORD_SMART);
    _status = &right.add_child(std::move(status));
}

// The signal reports only later changes of size, so the columns are also fitted once by hand. The
// `Gui` is reached through the tree, so this waits for `_ready` instead of running in the
// constructor.
void SkinPanel::_ready() {
    engine::Gui& gui = engine::Gui::of(*tree());
    _viewport_connection = gui.viewport_resized().connect(*this, [this](engine::Vec2 size) { fit_columns(size); });
    fit_columns(gui.viewport_size());
}

// A narrow window narrows the character list first (its names wrap), then
// the options, so the preview keeps some room.
void SkinPanel::fit_columns(engine::Vec2 viewport) {
    // What both side columns may share: the window's width less 400 for edges, frame, gaps and
    // preview. At 1100 that is 700, so the list gets 240 and the options keep 460. At 1000 it is
    // 600: the list stops at 230 and the options shrink to 370. Below 990 both are at their least
    // and the preview gives way.
    const float room = viewport.x - 2 * EDGE - PANEL_FRAME - 2 * BODY_GAP - PREVIEW_LEAST;
    const float left = std::clamp(room - RIGHT_WIDTH, LEFT_LEAST, LEFT_WIDTH);
    const float right = std::clamp(room - left, RIGHT_LEAST, RIGHT_WIDTH);
    _left->set_custom_minimum_size({left, 0});
    _right->set_custom_minimum_size({right, 0});
}

std::string SkinPanel::character_name(const std::string& character) {
    if (character == CharacterModels::AVATAR) return Text::of("SKIN_AVATAR");
    CharacterRow row = FolkloreRoster::by_id(character);
    return row.empty() ? character : row.name;
}

void SkinPanel::open(const std::string& character) {
    const std::vector<std::string> known = SkinCatalog::characters();
    // An id the catalog does not list falls back to the avatar, so the lists are not built for a
    // character without an entry.
    _selected = std::find(known.begin(), known.end(), character) != known.end() ? character
                                                                                : std::string(CharacterModels::AVATAR);
    set_visible(true);
    _status->set_text("");
    refresh();
}

// Checks the profile for both fill methods, which dereference it unchecked; call them only from
// here. The status line is left alone, so a message set before a refresh outlives it.
void SkinPanel::refresh() {
    const PlayerProfile* player = profile();
    if (!player) return;
    _diamonds->set_text(std::to_string(player->diamonds));
    fill_characters();
    fill_options();
    _preview_model = player->model_for(_selected);
    _preview->show_character(_preview_model, VT::WOOD_LIGHT);
}

void SkinPanel::fill_characters() {
    const PlayerProfile& player = *profile();
    empty_later(*_characters);
    for (const std::string& id : SkinCatalog::characters()) {
        auto& button = _characters->add<Button>("", "Character");
        button.set_toggle_mode(true);
        // A toggle button flips when pressed, so pressing the selected character would release it;
        // the rebuild that follows sets the state from `_selected` again.
        button.set_pressed(id == _selected);
        // The selected character's button stands out, brightened like a lit card.
        if (id == _selected) {
            button.add_theme_stylebox_override("pressed", button.theme_stylebox("hover"));
            button.set_self_modulate(SELECTED_TINT);
        }
        // With a face of 64 the button is 84 high, which leaves 10 above and below the centred
        // portrait.
        button.set_custom_minimum_size({0, FACE_SIZE + 20});
        button.set_focus_mode(Control::FocusMode::ALL);
        auto& row = button.add<engine::HBoxContainer>("Face");
        row.set_anchors_and_offsets_preset(Control::Preset::FULL_RECT);
        row.set_offset(Control::SIDE_LEFT, 10);
        row.add_theme_constant_override("separation", 12);
        // The row covers the whole button, so it and its children ignore the mouse; otherwise they
        // would take the presses meant for the button.
        row.set_mouse_filter(Control::MouseFilter::IGNORE);
        auto& portrait = row.add<FighterPortrait>();
        portrait.set_custom_minimum_size({FACE_SIZE, FACE_SIZE});
        portrait.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
        portrait.set_mouse_filter(Control::MouseFilter::IGNORE);
        portrait.show_fighter(player.model_for(id), character_name(id), VT::TRIM);
        auto name = VT::name_label(character_name(id), VT::FONT_SIZE_BUTTON, VT::PARCHMENT);
        name->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
        name->set_h_size_flags(Control::SIZE_EXPAND_FILL);
        name->set_autowrap(Label::Autowrap::WORD_SMART);
        name->set_mouse_filter(Control::MouseFilter::IGNORE);
        row.add_child(std::move(name));
        // The id is captured by value, because the loop's string is gone by the time the button is
        // pressed.
        button.pressed().connect(*this, [this, id] { select(id); });
    }
}

void SkinPanel::fill_options() {
    const PlayerProfile& player = *profile();
    empty_later(*_options);
    _title->set_text(character_name(_selected));
    const std::string worn = player.equipped_skins.get(_selected);
    // The character's own figure comes first, counts as owned and has the empty id. With nothing
    // equipped `worn` is empty, so this option reads as worn and is disabled; with a skin equipped
    // it offers to take that skin off.
    add_option(Text::of("SKIN_DEFAULT"), Text::of(worn.empty() ? "SKIN_WORN" : "SKIN_WEAR"), true, worn.empty(), "");
    for (const SkinRecord& skin : SkinCatalog::for_character(_selected)) {
        const bool owned = player.owns_skin(skin.id);
        // The worn test comes before the owned one, as a worn skin would otherwise be offered for
        // wearing again. Only a skin that is not owned shows its price.
        const std::string detail = skin.id == worn
                                       ? Text::of("SKIN_WORN")
                                       : (owned ? Text::of("SKIN_WEAR")
                                                : Text::fill("SKIN_BUY", {Text::fill("LABEL_DIAMONDS", {skin.price})}));
        add_option(SkinCatalog::display_name(skin.id), detail, owned, skin.id == worn, skin.id);
    }
}

void SkinPanel::add_option(const std::string& title, const std::string& detail, bool owned, bool worn,
                           const std::string& skin_id) {
    auto& option = _options->add<TwoLineButton>(title, detail, engine::Vec2{0, OPTION_HEIGHT});
    option.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    // The option with the empty id keeps the button's default kind, which sets it apart from the
    // skins.
    if (!skin_id.empty()) VT::make_button_kind(option, owned ? "secondary" : "premium");
    option.set_glyph(owned ? GlyphIcon::ARMOUR : GlyphIcon::GEM);
    option.column().set_offset(Control::SIDE_RIGHT, -OPTION_RIGHT_INSET);
    if (!owned) option.set_detail_colour(VT::TRIM_BRIGHT);
    option.set_disabled(worn);
    // Whether a press wears or buys is fixed when the option is built. That holds because a
    // successful purchase refreshes the list, and the new option then carries `owned` as true.
    option.pressed().connect(*this, [this, skin_id, owned] {
        if (owned)
            wear(skin_id);
        else
            buy(skin_id);
    });
}

// `character` refers to the string held by the pressed button's callback. It stays valid through
// `refresh` only because the old buttons are freed later, not during the rebuild.
void SkinPanel::select(const std::string& character) {
    Audio::play("ui_select");
    _selected = character;
    _status->set_text("");
    refresh();
}

void SkinPanel::wear(const std::string& skin_id) {
    PlayerProfile* player = profile();
    if (!player) return;
    // A refusal changes nothing in the lists, so they are rebuilt only on success.
    if (SkinPurchase::wear(*player, _selected, skin_id)) refresh();
}

void SkinPanel::buy(const std::string& skin_id) {
    PlayerProfile* player = profile();
    if (!player) return;
    // The skin goes before the character here, the reverse of `SkinPurchase::wear`; all are
    // strings, so a swap would still compile.
    switch (SkinPurchase::buy(*player, skin_id, _selected)) {
        case SkinPurchase::Outcome::NOT_ENOUGH: _status->set_text(Text::of("SKIN_NOT_ENOUGH")); return;
        case SkinPurchase::Outcome::DONE:
            _status->set_text(SkinCatalog::display_name(skin_id));
            refresh();
            return;
        // Neither outcome changed the purse or the skins, so the lists and the status text stay as
        // they are.
        case SkinPurchase::Outcome::UNKNOWN:
        case SkinPurchase::Outcome::REFUSED: return;
    }
}

void SkinPanel::leave() {
    Audio::play("ui_back");
    close_panel();
}

std::vector<Button*> SkinPanel::character_buttons() const { return shown_children<Button>(*_characters); }

std::vector<TwoLineButton*> SkinPanel::options() const { return shown_children<TwoLineButton>(*_options); }

}  // namespace varendali
