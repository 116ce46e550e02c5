// The town visit's scene: building it, a visit's frame (`run`), the
// backdrop and figures, the choice list and its clock.

#include "ui/town_overlay.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/character_models.h"
#include "core/equipment.h"
#include "core/game_input.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/scene_tree.h"
#include "engine/three/view_3d.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/v_box_container.h"
#include "play/encounter_resolver.h"
#include "play/player_state.h"
#include "tutorial/tutorial.h"
#include "ui/choice_panel.h"
#include "ui/equip_panel.h"
#include "ui/glyph_icon.h"
#include "ui/hero_display.h"
#include "ui/two_line_button.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Control;
using engine::Label;
using VT = VarendaliTheme;

// Ends the visit when `run`'s frame is destroyed before the visit ended
// (the caller went away): nothing of the visit may run on without it.
class VisitGuard {
public:
    // Made in run once _waiting is set. It holds the overlay weakly because the overlay may be
    // freed before the frame is; get() then returns null and the destructor does nothing.
    explicit VisitGuard(TownOverlay& overlay) : _overlay(overlay) {}
    VisitGuard(const VisitGuard&) = delete;
    VisitGuard& operator=(const VisitGuard&) = delete;
    ~VisitGuard() {
        // After a normal end, end_visit has already cleared _waiting, so this does nothing. It
        // acts when the frame is destroyed while still suspended on _visit_ended.
        if (TownOverlay* overlay = _overlay.get(); overlay && overlay->_waiting) overlay->abandon_visit();
    }

private:
    engine::Weak<TownOverlay> _overlay;
};

namespace {

// Offsets are pixels counted from the control's anchors, so they mean something only together with
// anchor(). Against a right or bottom anchor, a negative value points inwards.
void place(Control& control, float left, float top, float right, float bottom) {
    control.set_offset(Control::SIDE_LEFT, left);
    control.set_offset(Control::SIDE_TOP, top);
    control.set_offset(Control::SIDE_RIGHT, right);
    control.set_offset(Control::SIDE_BOTTOM, bottom);
}

// Anchors are fractions of the parent's size: 0 is its left or top edge, 1 its right or bottom
// edge. Equal left and right values pin the control to a point, and its offsets then give the
// width.
void anchor(Control& control, float left, float top, float right, float bottom) {
    control.set_anchor(Control::SIDE_LEFT, left, false);
    control.set_anchor(Control::SIDE_TOP, top, false);
    control.set_anchor(Control::SIDE_RIGHT, right, false);
    control.set_anchor(Control::SIDE_BOTTOM, bottom, false);
}

// Picks the icon of a service button from the service's id. Gear offers carry their piece behind
// OFFER_PREFIX, so they are tested first; an id that matches nothing gets the road sign.
int glyph_for(std::string_view id) {
    if (id.starts_with(Equipment::OFFER_PREFIX)) {
        const GearPiece piece = Equipment::by_id(id.substr(std::string_view(Equipment::OFFER_PREFIX).size()));
        // An offer whose id names no known piece still gets a valid glyph.
        return piece.empty() ? static_cast<int>(GlyphIcon::ROAD) : Equipment::icon_of(piece);
    }
    if (id == "equip") return GlyphIcon::ARMOUR;
    if (id == "rest") return GlyphIcon::REST;
    if (id == "claim") return GlyphIcon::COIN;
    if (id == "quest") return GlyphIcon::QUEST;
    if (id == "kopi") return GlyphIcon::KOPI;
    if (id == "supplies") return GlyphIcon::SUPPLIES;
    return GlyphIcon::ROAD;
}

}  // namespace

// The parts are built here, not in _ready, so the accessors that dereference them work before the
// layer enters a tree. Sizes that depend on the viewport wait for _ready.
TownOverlay::TownOverlay(std::string name) : CanvasLayer(std::move(name), LAYER) {
    set_visible(false);
    build();
}

TownOverlay::~TownOverlay() = default;

// --- building --------------------------------------------------------------------------

void TownOverlay::build() {
    auto& root = add<Control>("Root");
    root.set_theme(VT::create());
    root.set_anchors_preset(Control::Preset::FULL_RECT);
    // The root covers the whole window but takes no pointer itself; blocking is left to the
    // backdrop, and the panels take their own taps.
    root.set_mouse_filter(Control::MouseFilter::IGNORE);

    // The backdrop takes every pointer: nothing below the visit can be tapped.
    auto& backdrop = root.add<engine::TextureRect>(nullptr, "Backdrop");
    backdrop.set_anchors_preset(Control::Preset::FULL_RECT);
    // The picture keeps its proportions and fills the window, so what sticks out on the longer
    // side is cut off.
    backdrop.set_stretch(engine::TextureRect::Stretch::KEEP_ASPECT_COVERED);
    backdrop.set_ignore_texture_size(true);
    backdrop.set_mouse_filter(Control::MouseFilter::STOP);
    _backdrop = backdrop;
    auto& wash = root.add<engine::ColorRect>(WASH, "Wash");
    wash.set_anchors_preset(Control::Preset::FULL_RECT);
    wash.set_mouse_filter(Control::MouseFilter::IGNORE);
    _wash = wash;

    auto& visitor = root.add<HeroDisplay>();
    visitor.set_name("Visitor");
    // Pinned to the bottom left corner, and the keeper below to the bottom right one. The offsets
    // that fit() sets are measured from these corners, so changing an anchor moves the figure.
    anchor(visitor, 0, 1, 0, 1);
    visitor.set_mouse_filter(Control::MouseFilter::IGNORE);
    _visitor = visitor;
    auto& keeper = root.add<HeroDisplay>();
    keeper.set_name("Keeper");
    anchor(keeper, 1, 1, 1, 1);
    keeper.set_mouse_filter(Control::MouseFilter::IGNORE);
    _keeper = keeper;

    // Added after the figures, so the choices and the dialogue box draw over them; fit() counts on
    // the box covering the figures' lower part.
    build_choices(root);
    build_dialogue(root);
    _equip = add<EquipPanel>("TownEquipPanel");
    _board = add<ChoicePanel>("QuestBoard");
}

void TownOverlay::build_choices(Control& root) {
    auto& panel = root.add<engine::PanelContainer>("Choices");
    // Pinned to the middle of the top edge: fit() centres the panel with offsets of minus and plus
    // half its width.
    anchor(panel, 0.5f, 0, 0.5f, 0);
    panel.set_mouse_filter(Control::MouseFilter::STOP);
    _choices = panel;
    auto& column = panel.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", static_cast<int>(CHOICE_SPACING));
    auto& header = column.add<engine::HBoxContainer>("Header");
    auto purse = VT::text_label("", VT::FONT_SIZE_LABEL + 2, VT::PARCHMENT);
    purse->set_name("Purse");
    // The purse takes all the spare width, which pushes the clock to the right edge; a long purse
    // line is cut with an ellipsis instead of widening the panel.
    purse->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    purse->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    _purse = header.add_child(std::move(purse));
    auto clock = VT::name_label("", VT::FONT_SIZE_BUTTON, VT::TRIM_BRIGHT);
    clock->set_name("Clock");
    clock->set_horizontal_alignment(Label::Align::RIGHT);
    // A fixed least width keeps the purse from shifting when the clock goes from two digits to one
    // or is emptied during an exchange.
    clock->set_custom_minimum_size({60, 0});
    _clock = header.add_child(std::move(clock));
    auto& scroll = column.add<engine::ScrollContainer>("Scroll");
    scroll.set_horizontal_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    _choice_scroll = scroll;
    auto& buttons = scroll.add<engine::VBoxContainer>("Buttons");
    buttons.add_theme_constant_override("separation", static_cast<int>(CHOICE_SPACING));
    buttons.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    _choice_column = buttons;

    auto& watch = root.add<engine::PanelContainer>("WatchBar");
    anchor(watch, 0.5f, 0, 0.5f, 0);
    watch.set_mouse_filter(Control::MouseFilter::IGNORE);
    watch.add_theme_stylebox_override("panel", VT::chip_box());
    watch.hide();
    _watch = watch;
    auto line = VT::name_label("", VT::FONT_SIZE_BUTTON, VT::TRIM_BRIGHT);
    line->set_name("WatchLine");
    line->set_horizontal_alignment(Label::Align::CENTER);
    _watch_label = watch.add_child(std::move(line));
}

void TownOverlay::build_dialogue(Control& root) {
    auto& box = root.add<engine::PanelContainer>("Dialogue");
    anchor(box, 0, 1, 1, 1);
    // The box runs from 200 to 24 pixels above the bottom edge, which makes it 176 high, with 48
    // pixels free at each side.
    place(box, DIALOGUE_SIDE, -EDGE - DIALOGUE_HEIGHT, -DIALOGUE_SIDE, -EDGE);
    box.set_mouse_filter(Control::MouseFilter::STOP);
    box.gui_input().connect(*this, [this](const engine::InputEvent& event) {
        // A tap or select on the box only raises a flag; run clears it at the start of a visit, so
        // a late tap in one visit can't skip a line of the next.
        if (GameInput::intent_from(event) == GameInput::SELECT) _skip = true;
    });
    _dialogue = box;
    auto& column = box.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 4);
    // The column and its labels ignore the pointer, so a tap on the text reaches the box and its
    // handler above.
    column.set_mouse_filter(Control::MouseFilter::IGNORE);
    auto speaker = VT::name_label("", VT::FONT_SIZE_BUTTON, VT::TRIM_BRIGHT);
    speaker->set_name("Speaker");
    speaker->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    speaker->set_mouse_filter(Control::MouseFilter::IGNORE);
    _speaker = column.add_child(std::move(speaker));
    auto speech = VT::text_label("", VT::FONT_SIZE_BODY + 2, VT::PARCHMENT);
    speech->set_name("Speech");
    speech->set_autowrap(Label::Autowrap::WORD_SMART);
    speech->set_max_lines_visible(3);
    speech->set_v_size_flags(Control::SIZE_EXPAND_FILL);
    speech->set_mouse_filter(Control::MouseFilter::IGNORE);
    _speech = column.add_child(std::move(speech));
    auto hint = VT::text_label(Text::of("TOWN_TAP_HINT"), VT::FONT_SIZE_LABEL, VT::PARCHMENT_DIM);
    hint->set_name("Hint");
    hint->set_horizontal_alignment(Label::Align::RIGHT);
    hint->set_mouse_filter(Control::MouseFilter::IGNORE);
    // Hidden by zero alpha rather than hide(), so the hint keeps its row and the speech above
    // doesn't jump when it appears.
    hint->set_modulate({1, 1, 1, 0});
    _hint = column.add_child(std::move(hint));
}

void TownOverlay::_ready() {
    engine::Gui& gui = engine::Gui::of(*tree());
    // The connection is kept in a scoped member, so it ends with the overlay at the latest.
    _viewport_connection = gui.viewport_resized().connect(*this, [this](engine::Vec2 size) { fit(size); });
    // The signal reports later changes only, so the first layout is made here.
    fit(gui.viewport_size());
}

// The choice panel is at least CHOICE_WIDTH wide, centred; its list scrolls
// where the services would reach down into the dialogue box.
void TownOverlay::fit(engine::Vec2 viewport) {
    // On a window narrower than 768 the panel gives way and keeps EDGE free at both sides: at 600
    // wide it is 552.
    const float width = std::min(CHOICE_WIDTH, viewport.x - 2 * EDGE);
    _choices->set_offset(Control::SIDE_LEFT, -width / 2);
    _choices->set_offset(Control::SIDE_RIGHT, width / 2);
    _choices->set_offset(Control::SIDE_TOP, CHOICE_TOP);
    _choices->set_custom_minimum_size({width, 0});
    _watch->set_offset(Control::SIDE_LEFT, -width / 2);
    _watch->set_offset(Control::SIDE_RIGHT, width / 2);
    _watch->set_offset(Control::SIDE_TOP, EDGE);
    _watch->set_custom_minimum_size({width, 0});
    // Buttons stay 76 narrower than the panel, which leaves room for its frame: 644 in a panel of
    // 720, 476 in one of 552. Entries are weak, so a freed button is skipped.
    for (const auto& button : _buttons)
        if (button) button->set_custom_minimum_size({width - (CHOICE_WIDTH - CHOICE_BUTTON_WIDTH), CHOICE_HEIGHT});
    // The figures stand behind the dialogue box, smaller where the panel
    // would hide them.
    const bool narrow = (viewport.x - width) / 2 < NARROW_BAND;
    // With the full panel width of 720, windows under 1320 wide count as narrow: at 1280 the band
    // is 280 and the figures shrink, at 1600 it is 440 and they don't.
    const float scale = narrow ? NARROW_FIGURE_SCALE : 1.0f;
    const engine::Vec2 figure = PORTRAIT_SIZE * scale;
    // Measured up from the window's bottom edge. At full size it is -200 + 84 = -116, so the box
    // covers the lowest 84 pixels of the figure; at 0.55 it is -153.8, and the box covers 46.2.
    const float bottom = -(EDGE + DIALOGUE_HEIGHT) + FIGURE_HIDDEN * scale;
    place(*_visitor, FIGURE_INSET, bottom - figure.y, FIGURE_INSET + figure.x, bottom);
    place(*_keeper, -FIGURE_INSET - figure.x, bottom - figure.y, -FIGURE_INSET, bottom);
    // The list ends above the dialogue box, or above the small figures' heads.
    const float dialogue_top = viewport.y - EDGE - DIALOGUE_HEIGHT;
    // The lowest y the list may reach. In a window 1280 by 960 it is 960 - 153.8 - 280.5 + 11 =
    // 536.7; in a wide one 1080 high it is 880 - 12 = 868.
    const float limit = narrow ? viewport.y + bottom - figure.y + FIGURE_HEADROOM * scale : dialogue_top - EDGE / 2;
    const float room = limit - CHOICE_TOP - CHOICE_OVERHEAD;
    const auto count = static_cast<float>(_buttons.size());
    // Gaps lie between the rows only, so five choices need 5 * 82 + 4 * 7 = 438. The max keeps an
    // empty list from getting a negative gap.
    const float wanted = count * CHOICE_HEIGHT + std::max(0.0f, count - 1) * CHOICE_SPACING;
    // The list takes the height it wants up to the room there is, and scrolls beyond that. At 1280
    // by 960 the room is 450.7, so five choices fit and six (527) scroll. One full row stays even
    // in a very low window.
    _choice_scroll->set_custom_minimum_size({0, std::min(wanted, std::max(room, CHOICE_HEIGHT))});
}

// --- a visit ------------------------------------------------------------------------------

engine::Task<void> TownOverlay::run(PlayerState& state, EncounterResolver& resolver, TileType::Kind kind,
                                    bool watching) {
    assert(!_waiting && "a town overlay plays one visit at a time");
    _state = state;
    _resolver = resolver;
    // Any kind other than a shop is played as a town, so the rest of the visit has two cases to
    // deal with.
    _kind = kind == TileType::Kind::SHOP ? TileType::Kind::SHOP : TileType::Kind::TOWN;
    _watching = watching;
    _time_left = CHOICE_SECONDS;
    _waiting = true;
    _talking = false;
    _skip = false;
    ++_visit_serial;
    // Must come after _waiting is set and before the wait below: from here on, destroying this
    // frame abandons the visit.
    VisitGuard guard(*this);
    set_scene();
    if (_watching) {
        _watch_label->set_text(Text::fill("WATCH_TOWN", {state.display_name}));
        _watch->show();
        _choices->hide();
    } else {
        _watch->hide();
        refresh_choices();
        _choices->show();
    }
    set_visible(true);
    // Started as a task of this node, not awaited, so the choices are there while the greeting is
    // typed and run goes straight on to its wait.
    start(say_line(greeting_line(state, _kind, resolver.island_of(state)), true));
    if (_watching) start(watch_visit());
    co_await engine::next(_visit_ended);
}

void TownOverlay::end_visit() {
    // Makes a second call harmless: the visit ends once and the signal goes out once.
    if (!_waiting) return;
    _waiting = false;
    _talking = false;
    _watch->hide();
    ++_line_id;
    set_visible(false);
    rest_figures();
    // Comes last, so whoever it wakes finds the overlay hidden and _waiting false: run's guard
    // then does nothing, and a following visit passes the assert.
    _visit_ended.emit();
}

// The caller is gone: the visit's own flows stop with it.
void TownOverlay::abandon_visit() {
    _waiting = false;
    _talking = false;
    ++_line_id;
    // Unlike end_visit, this cancels the flows outright and emits nothing, since the frame that
    // waited for the signal is being destroyed.
    cancel_tasks();
    _watch->hide();
    set_visible(false);
    rest_figures();
}

bool TownOverlay::still_visiting() const { return _waiting && _state && _resolver; }

// --- the scene -------------------------------------------------------------------------------

void TownOverlay::set_scene() {
    const bool town = _kind == TileType::Kind::TOWN;
    const std::string backdrop = std::string(BACKDROP_DIR) + (town ? "town.png" : "shop.png");
    // The path of the last scene is remembered, so a second visit to the same kind of place loads
    // nothing. A missing picture is remembered too and isn't looked for again until the kind
    // changes.
    if (backdrop != _scene_backdrop) {
        _scene_backdrop = backdrop;
        _backdrop_picture = engine::Resources::exists(backdrop)
                                ? engine::Texture::load(engine::Resources::locate(backdrop).string())
                                : nullptr;
        _backdrop->set_texture(_backdrop_picture);
        // A white pixel gets a red value of 0.709 by the tint, the same as under the wash: 0.7 * 1
        // + 0.3 * 0.03. Tint and wash must not both apply, or the picture darkens twice.
        _backdrop->set_self_modulate(_backdrop_picture ? BACKDROP_TINT : Color{1, 1, 1, 1});
        // Without a picture the wash darkens whatever lies below the visit.
        _wash->set_visible(!_backdrop_picture);
    }
    const std::string keeper = town ? "npc_elder" : "npc_trader";
    if (keeper != _scene_keeper) {
        _scene_keeper = keeper;
        // Without a 3D model the keeper is shown from portrait frames instead.
        if (CharacterModels::has(keeper))
            _keeper->show_character(keeper, VT::WOOD_LIGHT, true, NPC_FACING);
        else
            _keeper->show_frames(PORTRAIT_DIR, town ? "npc_town" : "npc_shop", PORTRAIT_FRAMES, VT::WOOD_LIGHT);
    }
    const PlayerState* state = _state.get();
    const std::string visitor = state ? state->model_for(CharacterModels::AVATAR) : CharacterModels::AVATAR;
    // The figure is set up again only when the seat's model differs from the last visitor's.
    if (visitor != _scene_visitor) {
        _scene_visitor = visitor;
        _visitor->show_character(visitor, VT::WOOD_LIGHT, true, PLAYER_FACING, true);
    }
    drive_figures(true);
}

// --- the choices and their clock ---------------------------------------------------------------

void TownOverlay::refresh_choices() {
    // Rebuilds the purse line and the whole button list from the resolver's current offers. Call
    // it again whenever gold or offers may have changed; nothing here updates a single button in
    // place.
    PlayerState* state = _state.get();
    EncounterResolver* resolver = _resolver.get();
    if (!state || !resolver) return;
    _purse->set_text(Text::fill("LABEL_GOLD", {state->gold}) +
                     engine::str_format("   %lld/%lld HP   %lld/%lld MP", static_cast<long long>(state->hp),
                                        static_cast<long long>(state->max_hp), static_cast<long long>(state->mp),
                                        static_cast<long long>(state->max_mp)));
    // Buttons may be mid-press: they leave the list now and are freed at the frame's end.
    for (auto& button : _buttons)
        if (button) {
            button->hide();
            button->queue_free();
        }
    _buttons.clear();
    _button_ids.clear();
    for (const ServiceOffer& offer : resolver->services_for(*state, _kind)) {
        std::string detail = offer.detail;
        // The price follows the detail after three spaces, or stands alone when there is no
        // detail; a free service shows no price.
        if (offer.cost > 0) detail += (detail.empty() ? "" : "   ") + Text::fill("LABEL_GOLD", {offer.cost});
        auto& button =
            _choice_column->add<TwoLineButton>(offer.label, detail, engine::Vec2{CHOICE_BUTTON_WIDTH, CHOICE_HEIGHT});
        button.set_glyph(glyph_for(offer.id));
        button.set_disabled(!offer.enabled);
        // The handler outlives this loop and the offer, so it captures its own copy of the id.
        const std::string id = offer.id;
        button.pressed().connect(*this, [this, id] { choose(id, true); });
        // _buttons and _button_ids grow together, so one index means the same service in both.
        _buttons.emplace_back(button);
        _button_ids.push_back(id);
    }
    // The clock label shows -2 or a value from 0 up, so -1 matches neither and the next _process
    // writes the text afresh.
    _shown_seconds = -1;
    // The number of buttons sets the list's height, and new buttons need their width. Outside a
    // tree there is no viewport to ask; _ready does the layout then.
    if (tree()) fit(engine::Gui::of(*tree()).viewport_size());
    start(focus_first_choice());
}

engine::Task<void> TownOverlay::focus_first_choice() {
    // run fills the list before it shows the panel and the layer, so focus waits a frame. By then
    // the visit may have ended or an exchange begun, hence the checks after it.
    co_await engine::next_frame();
    if (!_waiting || _talking || !_choices->is_visible()) co_return;
    for (const auto& button : _buttons)
        if (button && button->is_visible() && !button->is_disabled()) {
            button->grab_focus();
            co_return;
        }
}

void TownOverlay::_process(double delta) {
    _frame_delta = delta;
    if (is_visible()) drive_figures(false);
    if (!_waiting) return;
    tick_clock(delta);
    // Rounded up, so 15.2 seconds left reads 16s and 0s appears only when the time is really up.
    // During an exchange -2 stands for an empty clock, and the label is rewritten only when this
    // value changes.
    const int seconds = _talking ? -2 : static_cast<int>(std::ceil(_time_left));
    if (seconds == _shown_seconds) return;
    _shown_seconds = seconds;
    _clock->set_text(_talking ? std::string() : engine::str_format("%ds", seconds));
}

void TownOverlay::tick_clock(double delta) {
    // The time left is kept, not reset: after an exchange the count goes on from where it stood.
    if (_talking || _watching || Tutorial::holds_clock()) return;
    _time_left = std::max(0.0, _time_left - delta);
    if (_time_left > 0) return;
    const PlayerState* state = _state.get();
    EncounterResolver* resolver = _resolver.get();
    if (!state || !resolver) return end_visit();
    // Time is up: the resolver picks a service, and it goes through the same choose() as a pressed
    // button, marked as not made by the person.
    choose(resolver->auto_choose_service(*state, _kind, false), false);
}

// Asks one figure (or both) for a picture at this frame's end; the views
// draw nothing otherwise.
void TownOverlay::drive_figures(bool both) {
    // Flips on each call, so calls with both false alternate between the figures.
    _visitor_turn = !_visitor_turn;
    for (HeroDisplay* display : {_visitor.get(), _keeper.get()}) {
        engine::View3D* view = display ? display->view() : nullptr;
        if (!view) continue;
        if (view->msaa() != FIGURE_MSAA) {
            // A new sample count makes a new picture: the display shows that one.
            view->set_msaa(FIGURE_MSAA);
            display->set_texture(view->texture());
        }
        // With the flag true the visitor matches and is drawn while the keeper rests; on the next
        // call the flag is false and the keeper matches instead.
        const bool turn = both || (display == _visitor.get()) == _visitor_turn;
        view->set_update_mode(turn ? engine::View3D::UpdateMode::ONCE : engine::View3D::UpdateMode::DISABLED);
    }
}

// Needed when the layer hides: _process stops driving the figures then, and a view would keep the
// mode it was last given.
void TownOverlay::rest_figures() {
    for (HeroDisplay* display : {_visitor.get(), _keeper.get()})
        if (engine::View3D* view = display ? display->view() : nullptr)
            view->set_update_mode(engine::View3D::UpdateMode::DISABLED);
}

engine::Rect2 TownOverlay::choices_rect() const {
    // The same conditions under which a person can't pick a service; the tree is needed for the
    // transform below.
    if (!is_visible() || _watching || _talking || !_waiting || !_choices->is_visible() || !tree()) return {};
    // Carries the panel's rectangle through its layer's transform, so the result isn't in the
    // layer's own coordinates.
    return engine::Gui::of(*tree()).layer_transform_for(*_choices).xform_rect(_choices->global_rect());
}

int TownOverlay::shown_characters() const { return _shown_chars; }

}  // namespace varendali
