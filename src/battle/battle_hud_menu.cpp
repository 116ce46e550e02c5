// The battle HUD's command menu: the top menu, categories with move
// details, target lists, and the rectangles the tutorial coach points at.

#include <algorithm>

#include "audio/audio.h"
#include "battle/battle_hud.h"
#include "battle/battle_status_row.h"
#include "battle/combatant.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "engine/scene/awaitables.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"
#include "ui/fighter_portrait.h"
#include "ui/gauge_bar.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Button;
using engine::Control;
using engine::Vec2;
using VT = VarendaliTheme;

namespace {

// Kinds that share one entry in the top menu; every move of the other kinds gets an entry of its
// own.
bool is_category(BattleMove::Kind kind) { return kind == BattleMove::Kind::SKILL || kind == BattleMove::Kind::ITEM; }

// A control's rectangle on screen, through its layer's fit.
engine::Rect2 on_screen(const Control& control) {
    // Without a gui there is no layer transform to apply, so the rectangle is returned as the
    // control reports it.
    engine::Gui* gui = control.gui();
    const engine::Rect2 local = control.global_rect();
    return gui ? gui->layer_transform_for(control).xform_rect(local) : local;
}

}  // namespace

// --- entries ----------------------------------------------------------------------------------

std::vector<BattleHud::Entry> BattleHud::command_list(const MoveList& moves) {
    std::vector<Entry> entries;
    // COMMAND_ORDER sets the order, not the caller's list: FLEE, skill A, ATTACK, skill B come out
    // as ATTACK, a SKILL category with A and B, an ITEM category with nothing in it, then FLEE.
    for (Kind kind : COMMAND_ORDER) {
        if (is_category(kind)) {
            Entry entry{kind, true, {}};
            for (const auto& move : moves)
                if (move && move->kind == kind) entry.moves.push_back(move);
            // Pushed even when no move matched, so both categories keep their place in the menu;
            // open_top_menu disables the empty one.
            entries.push_back(std::move(entry));
            continue;
        }
        // Two moves of one kind give two entries and a kind without moves gives none, so an entry
        // that is no category holds exactly one non-null move.
        for (const auto& move : moves)
            if (move && move->kind == kind) entries.push_back({kind, false, {move}});
    }
    return entries;
}

// Decides whether choose looks for an enemy. Apart from SWEEP the effect plays no part, so a SKILL
// with STUN and one with SHIELD both count as aimed.
bool BattleHud::aims_at_enemy(const BattleMove& move) {
    return !move.heals && move.effect != BattleMove::Effect::SWEEP &&
           (move.kind == Kind::ATTACK || move.kind == Kind::SKILL || move.kind == Kind::ITEM);
}

// Meant for the two category kinds: anything but SKILL gets the item key.
std::string BattleHud::category_key(Kind kind) { return kind == Kind::SKILL ? "BATTLE_CAT_SKILL" : "BATTLE_CAT_ITEM"; }

// --- opening and closing -------------------------------------------------------------------------

void BattleHud::show_menu(Combatant& fighter, const MoveList& moves, std::vector<Combatant*> allies,
                          std::vector<Combatant*> enemies) {
    // Set before open_top_menu, which reads the fighter's name and the moves. Only the address is
    // kept, so the fighter has to outlive the open menu.
    _fighter = &fighter;
    _moves = moves;
    _allies = std::move(allies);
    _enemies = std::move(enemies);
    open_top_menu();
    _menu->show();
    start(focus_first());
}

// After this no page may be opened until show_menu runs again, because the page builders
// dereference _fighter for their titles.
void BattleHud::hide_menu() {
    _menu->hide();
    _detail->hide();
    _detail_move = nullptr;
    // The battle's fighters are not ours to keep once the menu is gone.
    _fighter = nullptr;
    _allies.clear();
    _enemies.clear();
    _moves.clear();
    _category.reset();
    _target_kind.reset();
    _top_buttons.clear();
}

// Each page starts here, which leaves no button, back button or open details from the page before.
void BattleHud::clear_grid(int columns) {
    engine::GridContainer& grid = *_grid;
    // The pressed button may be the one emitting: let it go at the frame's end.
    for (const auto& child : grid.children()) {
        // The old buttons live on until the frame ends, so they are hidden now to keep them from
        // showing together with the new ones.
        if (auto* control = dynamic_cast<Control*>(child.get())) control->hide();
        child->queue_free();
    }
    // These lists are emptied by hand: the old buttons still exist at this point, and focus_first
    // or command_rect could otherwise pick one of them.
    _primaries.clear();
    _details.clear();
    _back = nullptr;
    grid.set_columns(columns);
    _detail->hide();
    _detail_move = nullptr;
}

void BattleHud::open_top_menu() {
    _category.reset();
    _target_kind.reset();
    _top_buttons.clear();
    clear_grid(MENU_COLUMNS);
    const std::string title = Text::fill("BATTLE_CHOOSE", {_fighter->display_name});
    _title->set_text(title);
    set_prompt(title);
    // As wide as a category cell, which is a move button, the gap and its "?" button: 290 + 4 + 60
    // = 354.
    const Vec2 top_size{COMMAND_SIZE.x + DETAIL_SIZE.x + GAP, COMMAND_SIZE.y};
    for (const Entry& entry : command_list(_moves)) {
        Button* button = nullptr;
        if (entry.category) {
            const std::string text = engine::str_format("%s  (%d)   \u203a", Text::of(category_key(entry.kind)).c_str(),
                                                        static_cast<int>(entry.moves.size()));
            button = &add_grid_button(text, top_size);
            button->set_disabled(entry.moves.empty());
            // Copied because the entry belongs to a temporary list that is gone after the loop,
            // while the callback stays with the button.
            const Kind kind = entry.kind;
            button->pressed().connect(*this, [this, kind] {
                Audio::play("ui_select");
                open_category(kind);
            });
        } else {
            button = &add_grid_button(entry.moves.front()->label(), top_size);
            const std::shared_ptr<BattleMove> move = entry.moves.front();
            button->pressed().connect(*this, [this, move] { choose(move); });
        }
        // try_emplace keeps the first button of a kind, so with two attacks command_rect gives the
        // first one's rectangle.
        _top_buttons.try_emplace(entry.kind, *button);
    }
    place_menu();
}

void BattleHud::open_category(Kind kind) {
    // Stays set while a target list opened from here is showing, so that the back button can
    // return to this category.
    _category = kind;
    _target_kind.reset();
    MoveList moves;
    for (const auto& move : _moves)
        if (move && move->kind == kind) moves.push_back(move);
    // Six moves still fit the two-column grid; the seventh switches it to three.
    clear_grid(moves.size() > LONG_MENU ? MENU_COLUMNS_LONG : MENU_COLUMNS);
    _title->set_text(
        engine::str_format("%s  -  %s", Text::of(category_key(kind)).c_str(), _fighter->display_name.c_str()));
    for (const auto& move : moves) {
        auto& cell = _grid->add<engine::HBoxContainer>("Cell");
        cell.add_theme_constant_override("separation", static_cast<int>(GAP));
        Button& button = add_grid_button(move->label(), COMMAND_SIZE, &cell);
        button.set_clip_text(true);
        button.pressed().connect(*this, [this, move] { choose(move); });
        // Added directly and not through add_grid_button, which keeps it out of _primaries:
        // neither the first focus nor command_rect lands on a "?" button.
        auto& help = cell.add<Button>("?", "Detail");
        help.set_custom_minimum_size(DETAIL_SIZE);
        help.set_focus_mode(Control::FocusMode::ALL);
        help.pressed().connect(*this, [this, move] {
            Audio::play("ui_select");
            toggle_detail(move);
        });
        _details.emplace_back(help);
    }
    add_back_button();
    place_menu();
    start(focus_first());
}

void BattleHud::toggle_detail(const std::shared_ptr<BattleMove>& move) {
    // Pressing "?" on move A, then on B, then on B again shows A, replaces it with B and closes
    // the details. The stored pointer serves only for this comparison.
    if (_detail->is_visible() && _detail_move == move.get()) {
        _detail->hide();
        _detail_move = nullptr;
    } else {
        _detail_title->set_text(move->label());
        _detail_text->set_text(move->describe());
        _detail->show();
        _detail_move = move.get();
    }
    place_menu();
}

// --- choosing -------------------------------------------------------------------------------------

std::vector<Combatant*> BattleHud::still_active(const std::vector<Combatant*>& fighters) const {
    // Filters at the moment of choosing, since the lists date from show_menu and a fighter may
    // have dropped out since. Null entries go too, and the order is kept.
    std::vector<Combatant*> out;
    for (Combatant* f : fighters)
        if (f && f->is_active()) out.push_back(f);
    return out;
}

// Sends the move off at once when there is nothing to decide, and opens a target list only for two
// or more active candidates. Healing is tested first, so a healing move looks among the allies
// whatever its kind or effect.
void BattleHud::choose(const std::shared_ptr<BattleMove>& move) {
    _detail->hide();
    _detail_move = nullptr;
    if (move->heals) {
        std::vector<Combatant*> allies = still_active(_allies);
        // With no active ally listed, the heal falls to the commanded fighter, so a heal has a
        // target as long as the menu is open.
        if (allies.size() <= 1) return emit_choice(move, allies.empty() ? _fighter : allies.front());
        return open_targets(move, allies, "BATTLE_HEAL_WHO");
    }
    if (aims_at_enemy(*move)) {
        std::vector<Combatant*> enemies = still_active(_enemies);
        if (enemies.size() > 1) return open_targets(move, enemies, "BATTLE_TARGET_WHO");
        // With no active enemy left the move still goes out, with a null target that listeners
        // must expect.
        return emit_choice(move, enemies.empty() ? nullptr : enemies.front());
    }
    // Reached by moves that need no single target: DEFEND, FLEE and sweeps.
    emit_choice(move, nullptr);
}

void BattleHud::emit_choice(const std::shared_ptr<BattleMove>& move, Combatant* target) {
    // This does not close the menu; that is left to hide_menu. A listener may hide or reopen the
    // menu during the emit, so no menu state is read after it.
    _move_chosen.emit(move, target);
}

void BattleHud::open_targets(const std::shared_ptr<BattleMove>& move, const std::vector<Combatant*>& candidates,
                             const char* prompt_key) {
    // Remembers where back should lead: true for a skill picked in its category, false for an
    // attack picked in the top menu.
    _targets_from_category = _category.has_value();
    _target_kind = move->kind;
    clear_grid(MENU_COLUMNS);
    _title->set_text(Text::fill(prompt_key, {_fighter->display_name}));
    // Sorted in a copy, lowest health first: fractions 0.8, 0.3 and 0.5 are listed as 0.3, 0.5,
    // 0.8.
    std::vector<Combatant*> sorted = candidates;
    // Stable, so equal health keeps setup order and the coach's first target is always the same.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Combatant* a, const Combatant* b) {
        return a->health_fraction() < b->health_fraction();
    });
    for (Combatant* candidate : sorted) add_target_button(move, *candidate);
    add_back_button();
    place_menu();
    start(focus_first());
}

void BattleHud::add_target_button(const std::shared_ptr<BattleMove>& move, Combatant& candidate) {
    Button& button = add_grid_button("", TARGET_SIZE);
    auto& row = button.add<engine::HBoxContainer>("Row");
    row.set_anchors_preset(Control::Preset::FULL_RECT);
    row.set_offset(Control::SIDE_LEFT, 12);
    row.set_offset(Control::SIDE_RIGHT, -12);
    row.add_theme_constant_override("separation", 10);
    // The row covers the whole button, so it and its children ignore the mouse to let clicks
    // through to the button.
    row.set_mouse_filter(Control::MouseFilter::IGNORE);
    auto& portrait = row.add<FighterPortrait>();
    portrait.set_custom_minimum_size({TARGET_PORTRAIT, TARGET_PORTRAIT});
    portrait.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    portrait.set_mouse_filter(Control::MouseFilter::IGNORE);
    portrait.show_fighter(candidate.model_id, candidate.display_name, candidate.tint);
    // Sides are relative to the viewer: when the viewer is not the initiating side, a candidate
    // with is_player false is on the viewer's side and gets the bright ring.
    portrait.set_ring_colour(candidate.is_player == _viewer_initiating ? VT::TRIM_BRIGHT : BattleStatusRow::FOE_RING);
    auto& lines = row.add<engine::VBoxContainer>("Lines");
    lines.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    lines.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    lines.set_mouse_filter(Control::MouseFilter::IGNORE);
    auto name = VT::text_label(candidate.display_name, BUTTON_FONT, VT::PARCHMENT);
    name->set_mouse_filter(Control::MouseFilter::IGNORE);
    name->set_overrun(engine::Label::Overrun::TRIM_ELLIPSIS);
    lines.add_child(std::move(name));
    auto& gauge = lines.add<GaugeBar>();
    gauge.set_custom_minimum_size({BattleStatusRow::GAUGE_WIDTH - 40, BattleStatusRow::MP_HEIGHT});
    gauge.set_mouse_filter(Control::MouseFilter::IGNORE);
    gauge.set_fraction(candidate.health_fraction());
    const auto [top, bottom] = BattleStatusRow::hp_colours(candidate);
    gauge.set_colours(top, bottom);
    gauge.set_text(engine::str_format("%d / %d", static_cast<int>(candidate.hp), static_cast<int>(candidate.max_hp)));
    // The callback keeps a bare pointer, so the button must not be pressed once the battle's
    // fighters are gone.
    Combatant* target = &candidate;
    button.pressed().connect(*this, [this, move, target] { emit_choice(move, target); });
}

Button& BattleHud::add_grid_button(const std::string& text, Vec2 least, Control* parent) {
    Control& holder = parent ? *parent : static_cast<Control&>(*_grid);
    auto& button = holder.add<Button>(text, "Command");
    button.set_custom_minimum_size(least);
    button.set_focus_mode(Control::FocusMode::ALL);
    button.add_theme_font_size_override("font_size", BUTTON_FONT);
    // Creation order is the order that focus_first, command_rect and grid_buttons go by.
    _primaries.emplace_back(button);
    return button;
}

void BattleHud::add_back_button() {
    // Kept in _back and not in _primaries, so focus does not start on it. Its size is 174 by 56,
    // from 290 * 0.6 and 70 * 0.8.
    auto& back = _grid->add<Button>(Text::of("BATTLE_BACK"), "Back");
    back.set_custom_minimum_size({COMMAND_SIZE.x * 0.6f, COMMAND_SIZE.y * 0.8f});
    back.set_focus_mode(Control::FocusMode::ALL);
    back.pressed().connect(*this, [this] {
        Audio::play("ui_back");
        // Goes back one page: from targets to the category they came from, otherwise to the top
        // menu. open_category starts the focus itself, open_top_menu does not.
        if (_target_kind && _targets_from_category && _category) return open_category(*_category);
        open_top_menu();
        start(focus_first());
    });
    _back = back;
}

engine::Task<void> BattleHud::focus_first() {
    // The list is read after the wait, so if two pages open within one frame, the focus goes to
    // the later one.
    co_await engine::next_frame();
    for (const auto& button : _primaries)
        if (button && !button->is_disabled()) {
            button->grab_focus();
            co_return;
        }
}

// --- for the coach and tests ------------------------------------------------------------------------

engine::Rect2 BattleHud::command_rect(Kind kind) const {
    if (!menu_shown()) return {};
    // An open target list outranks the category behind it. With the targets of an attack showing,
    // ATTACK gives the first enabled target and SKILL gives an empty rectangle.
    const bool in_grid = (_target_kind && *_target_kind == kind) || (!_target_kind && _category && *_category == kind);
    if (in_grid) {
        for (const auto& button : _primaries)
            if (button && !button->is_disabled()) return on_screen(*button);
        return {};
    }
    // Another kind's page is open, so the top button for this kind is not on screen.
    if (_category || _target_kind) return {};
    auto top = _top_buttons.find(kind);
    if (top == _top_buttons.end() || !top->second || top->second->is_disabled()) return {};
    return on_screen(*top->second);
}

std::vector<Button*> BattleHud::grid_buttons() const {
    std::vector<Button*> out;
    // The references are weak, so buttons already freed are skipped.
    for (const auto& b : _primaries)
        if (b) out.push_back(b.get());
    if (_back) out.push_back(_back.get());
    return out;
}

std::vector<Button*> BattleHud::detail_buttons() const {
    std::vector<Button*> out;
    for (const auto& b : _details)
        if (b) out.push_back(b.get());
    return out;
}

// Null on the top menu, where clear_grid has reset it and no new one is added.
Button* BattleHud::back_button() const { return _back.get(); }

}  // namespace varendali
