// The town visit's talk: choosing a service, the exchange of lines around
// its effect, the quest board, the watched visit of a bot and the typing
// and holding of each line.

#include <algorithm>

#include "audio/audio.h"
#include "core/dialogue.h"
#include "core/equipment.h"
#include "core/text.h"
#include "engine/scene/awaitables.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "play/encounter_resolver.h"
#include "play/player_state.h"
#include "tutorial/tutorial.h"
#include "ui/choice_panel.h"
#include "ui/equip_panel.h"
#include "ui/glyph_icon.h"
#include "ui/hero_display.h"
#include "ui/town_overlay.h"

namespace varendali {

namespace {

// Ids that begin with this prefix are gear offers, and what follows it is the piece's id; an id
// without it is a plain service such as "rest" or "claim".
constexpr std::string_view GEAR_PREFIX = Equipment::OFFER_PREFIX;

bool is_gear(std::string_view id) { return id.starts_with(GEAR_PREFIX); }
// Call it only after is_gear: substr throws when the id is shorter than the prefix.
std::string piece_id_of(std::string_view id) { return std::string(id.substr(GEAR_PREFIX.size())); }

std::int64_t ready_total(const PlayerState& state) {
    std::int64_t total = 0;
    for (const Quest& quest : state.ready_quests()) total += quest.reward;
    return total;
}

std::vector<Text::Value> values_of(const std::vector<std::string>& texts) { return {texts.begin(), texts.end()}; }

}  // namespace

// --- the lines -------------------------------------------------------------------------------

TownOverlay::Line TownOverlay::greeting_line(const PlayerState& state, TileType::Kind kind, const std::string& island) {
    const std::vector<std::string> values{state.display_name, island};
    // The order of the checks sets the priority: a finished quest is mentioned first, even to a
    // shop visitor who could not afford a thing.
    if (!state.ready_quests().empty()) return {"NPC_QUEST_READY", values};
    if (kind == TileType::Kind::SHOP)
        return {state.gold < EncounterResolver::KOPI_PRICE ? "NPC_SHOP_BROKE" : "NPC_SHOP_GREET", values};
    // With a max_hp of 20, a visitor at 9 hp gets the hurt line and one at 10 gets the plain
    // greeting.
    return {state.hp < state.max_hp / 2 ? "NPC_TOWN_HURT" : "NPC_TOWN_GREET", values};
}

// The text key is derived from the id, so "rest" looks up "PC_REST"; a new service id therefore
// needs a matching PC_ entry.
TownOverlay::Line TownOverlay::visitor_line(const PlayerState& state, std::string_view id) {
    if (is_gear(id)) return {"PC_GEAR", {state.display_name, Equipment::name_of(Equipment::by_id(piece_id_of(id)))}};
    return {"PC_" + engine::utf8::to_upper(id), {state.display_name}};
}

TownOverlay::Line TownOverlay::reply_line(const PlayerState& state, std::string_view id, const std::string& wearer) {
    if (is_gear(id)) {
        const std::string piece = Equipment::name_of(Equipment::by_id(piece_id_of(id)));
        return {"NPC_GEAR", {state.display_name, piece, EncounterResolver::wearer_name(state, wearer)}};
    }
    // The claim's total is the first value: the rewards about to be paid.
    if (id == "claim") return {"NPC_CLAIM", {std::to_string(ready_total(state)), state.display_name}};
    // An id outside this list falls through to an empty line, which exchange takes as nothing to
    // say. "quest" is one of them, because its reply is put together in exchange from the chosen
    // job.
    for (std::string_view known : {"rest", "supplies", "kopi"})
        if (id == known) return {"NPC_" + engine::utf8::to_upper(id), {state.display_name}};
    return {};
}

TownOverlay::Line TownOverlay::farewell_line(const PlayerState& state, TileType::Kind kind) {
    return {kind == TileType::Kind::SHOP ? "NPC_SHOP_LEAVE" : "NPC_LEAVE", {state.display_name}};
}

// Counted in what a reader sees as characters, never in bytes.
double TownOverlay::hold_seconds(std::string_view text, bool watching) {
    // The minimum keeps a very short line, or an empty one, on screen long enough to notice;
    // beyond it the time grows with the length.
    const auto count = static_cast<double>(engine::utf8::grapheme_count(text));
    return watching ? std::max(WATCH_SECONDS_MIN, WATCH_SECONDS_PER_CHAR * count)
                    : std::max(READ_SECONDS_MIN, READ_SECONDS_PER_CHAR * count);
}

// --- choosing ----------------------------------------------------------------------------------

void TownOverlay::choose(const std::string& id, bool by_person) {
    // A choice counts only while the visit waits for one and no exchange is running, so a second
    // press during the talk is dropped.
    if (!_waiting || _talking) return;
    if (by_person) Tutorial::complete("town_choose");
    // Set before the exchange starts, so the guard above already refuses another choice at its
    // first suspension, and say knows to hold its lines.
    _talking = true;
    _choices->hide();
    start(exchange(id));
}

// Each exchange that does not end the visit comes back here. A watched visit stops before the
// panel is shown, since watch_visit picks the next service itself; a person gets a full
// CHOICE_SECONDS again.
void TownOverlay::back_to_choices() {
    _talking = false;
    if (!still_visiting()) return end_visit();
    if (_watching) return;
    _time_left = CHOICE_SECONDS;
    refresh_choices();
    _choices->show();
}

// The id is taken by value because the coroutine outlives the caller's string once it suspends.
// The visit can end during any wait, so still_visiting is asked again before the state is used
// further.
engine::Task<void> TownOverlay::exchange(std::string id) {
    if (!still_visiting()) co_return end_visit();
    if (id == "equip") {
        Audio::play("ui_select");
        co_await _equip->manage(*_state);
        co_return back_to_choices();
    }
    if (is_gear(id)) {
        if (_watching) {
            _gear_wearer = _state->best_wearer(Equipment::by_id(piece_id_of(id)));
        } else {
            Audio::play("ui_select");
            const GearPiece piece = Equipment::by_id(piece_id_of(id));
            // An empty answer means that no wearer was picked, and the purchase is dropped before
            // a word is said or any gold is spent.
            _gear_wearer = co_await _equip->pick_wearer(*_state, piece);
            if (!still_visiting() || _gear_wearer.empty()) co_return back_to_choices();
        }
    }
    if (id == "quest") {
        // On true, pick_job has filled _chosen_job and _chosen_story, which the reply and
        // apply_effect read below.
        const bool picked = co_await pick_job();
        if (!still_visiting() || !picked) co_return back_to_choices();
    }
    Audio::play(id == "leave" ? "ui_back" : "ui_confirm");
    Line asked = visitor_line(*_state, id);
    co_await say_line(std::move(asked), false);
    if (!still_visiting()) co_return end_visit();
    if (id == "leave") {
        Line farewell = farewell_line(*_state, _kind);
        co_await say_line(std::move(farewell), true);
        co_return end_visit();
    }
    // Composed before the effect: a claim's reply totals what is about to be paid.
    const Line reply = reply_line(*_state, id, _gear_wearer);
    const std::string quest_reply = _chosen_story + " " + Text::fill("NPC_QUEST_REWARD", {_chosen_job.reward});
    // The effect lands between the visitor's line and the keeper's answer. If it is refused, only
    // the "denied" sound plays and the choices return.
    const bool applied = apply_effect(*_state, *_resolver, id);
    if (!applied)
        Audio::play("denied");
    else if (id == "quest")
        co_await say(quest_reply, true);
    else if (!reply.prefix.empty())
        co_await say_line(reply, true);
    back_to_choices();
}

// The same resolver calls for a shown exchange and a silent one. A service
// the resolver would refuse gets no reply: the keeper never claims it done.
bool TownOverlay::apply_effect(PlayerState& state, EncounterResolver& resolver, const std::string& id) {
    if (is_gear(id)) {
        // The wearer is empty when finish_off_screen runs the purchase, as nobody was asked; the
        // best wearer is then worked out here.
        const std::string wearer =
            _gear_wearer.empty() ? state.best_wearer(Equipment::by_id(piece_id_of(id))) : _gear_wearer;
        return resolver.buy_gear_for(state, piece_id_of(id), wearer);
    }
    if (id == "quest") return resolver.take_job(state, _chosen_job);
    // The offers are asked for afresh, so a service that has become disabled, or is not on the
    // list at all, is refused. The result tells whether it was offered, not what apply_service
    // did.
    bool offered = false;
    for (const ServiceOffer& offer : resolver.services_for(state, _kind))
        if (offer.id == id) offered = offer.enabled;
    if (offered) resolver.apply_service(state, id);
    return offered;
}

// --- the quest board ---------------------------------------------------------------------------

engine::Task<bool> TownOverlay::pick_job() {
    const std::vector<Quest> offers = _resolver->quest_offers(*_state);
    // Kept in step with the offers: the same index names a quest and its story.
    std::vector<std::string> stories;
    for (const Quest& quest : offers) stories.push_back(_resolver->quest_story(quest));
    if (offers.empty()) co_return false;
    if (_watching) {
        // A bot takes the first offer without seeing the board, the same pick finish_off_screen
        // makes.
        _chosen_job = offers.front();
        _chosen_story = stories.front();
        co_return true;
    }
    Audio::play("ui_select");
    std::vector<ChoicePanel::Option> options;
    const BoardGraph* graph = _resolver->graph.get();
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const Quest& quest = offers[i];
        // A quest with a negative island id, or a resolver without a graph, is described with an
        // empty island name.
        const std::string island = graph && quest.island_id >= 0 ? graph->island_name(quest.island_id) : "";
        options.push_back({quest.describe(island) + "  -  " + Text::fill("LABEL_GOLD", {quest.reward}), stories[i],
                           GlyphIcon::QUEST, true});
    }
    std::string title = Text::of("QUEST_BOARD_TITLE"), body = Text::of("QUEST_BOARD_BODY");
    std::string decline = Text::of("QUEST_DECLINE");
    const std::int64_t answer =
        co_await _board->ask(std::move(title), std::move(body), std::move(options), std::move(decline));
    // The answer is an index into the options just shown; a negative one or one past the end picks
    // no job and leaves the previous choice untouched.
    if (answer < 0 || answer >= static_cast<std::int64_t>(offers.size())) co_return false;
    _chosen_job = offers[static_cast<std::size_t>(answer)];
    _chosen_story = stories[static_cast<std::size_t>(answer)];
    co_return true;
}

// --- a bot's visit, watched ----------------------------------------------------------------------

engine::Task<void> TownOverlay::watch_visit() {
    // Remembered so that this loop notices when another visit has begun during a wait. It then
    // returns without calling end_visit, which would close the newer visit.
    const std::int64_t visit = _visit_serial;
    for (int step = 0; step < WATCH_STEPS; ++step) {
        if (_visit_serial != visit) co_return;
        if (!still_visiting()) co_return end_visit();
        const std::string id = _resolver->auto_choose_service(*_state, _kind, true);
        // Set again at each step, because back_to_choices clears it after each exchange and say
        // would otherwise not hold the lines.
        _talking = true;
        _gear_wearer.clear();
        co_await exchange(id);
        // After "leave" the exchange has already ended the visit, so nothing is left to do here.
        if (id == "leave" || !_waiting || _visit_serial != visit) co_return;
    }
    // Reached when the bot has used up its WATCH_STEPS without leaving: its further choices are
    // applied silently, then the visit closes.
    finish_off_screen();
    end_visit();
}

// It never suspends, so the effects all land within this call. The step limit bounds the loop even
// if the bot never chooses to leave.
void TownOverlay::finish_off_screen() {
    for (int step = 0; step < WATCH_STEPS && still_visiting(); ++step) {
        PlayerState& state = *_state;
        EncounterResolver& resolver = *_resolver;
        const std::string id = resolver.auto_choose_service(state, _kind, true);
        if (id == "leave") return;
        // Without this, a wearer left from a shown purchase would be used for the next piece
        // instead of the best one for it.
        _gear_wearer.clear();
        if (id == "quest") {
            const std::vector<Quest> offers = resolver.quest_offers(state);
            if (offers.empty()) continue;
            // apply_effect hands _chosen_job to take_job, so it must be set first; the story is
            // not needed as no line is spoken.
            _chosen_job = offers.front();
        }
        apply_effect(state, resolver, id);
    }
}

// --- saying a line -------------------------------------------------------------------------------

engine::Task<void> TownOverlay::say_line(Line line, bool keeper) {
    // Picked into a local first: a temporary inside a co_await expression is
    // not safe with every compiler.
    std::string text;
    if (!line.prefix.empty()) text = Dialogue::pick(line.prefix, values_of(line.values));
    co_await say(std::move(text), keeper);
}

engine::Task<void> TownOverlay::say(std::string text, bool keeper) {
    // Each call takes a new number. An older say still waiting for a frame finds that the number
    // has moved on and returns before it touches the labels again.
    const std::int64_t line = ++_line_id;
    const PlayerState* state = _state.get();
    const EncounterResolver* resolver = _resolver.get();
    if (!state || !resolver) co_return;
    const std::string keeper_name = Text::of(_kind == TileType::Kind::SHOP ? "NPC_SHOP_NAME" : "NPC_TOWN_NAME");
    _speaker->set_text(keeper ? keeper_name + "  -  " + resolver->island_of(*state) : state->display_name);
    _keeper->set_modulate(keeper ? Color{1, 1, 1, 1} : LISTENING_MODULATE);
    _visitor->set_modulate(keeper ? LISTENING_MODULATE : Color{1, 1, 1, 1});
    const auto total = static_cast<int>(engine::utf8::grapheme_count(text));
    _speech->set_text(text);
    _shown_chars = 0;
    _speech->set_visible_characters(0);
    _hint->set_modulate({1, 1, 1, 0});
    _skip = false;
    const double speed = _watching ? WATCH_TYPE_SPEED : TYPE_SPEED;
    // Kept as a fraction so that slow typing is not lost to rounding: at 0.6 characters a frame
    // the sums 0.6, 1.2, 1.8 and 2.4 show 0, 1, 1 and 2 characters.
    double shown = 0;
    while (_shown_chars < total) {
        co_await engine::next_frame();
        if (_line_id != line) co_return;
        if (_skip) break;
        shown += _frame_delta * speed;
        _shown_chars = std::min(total, static_cast<int>(shown));
        _speech->set_visible_characters(_shown_chars);
    }
    // Lifts the limit, so a skipped line appears whole at once.
    _shown_chars = -1;
    _speech->set_visible_characters(-1);
    if (!_talking) co_return;  // the greeting stays on screen
    // Cleared so that the press which finished the typing does not also cut the hold short; that
    // takes a second press.
    _skip = false;
    if (!_watching) _hint->set_modulate({1, 1, 1, 1});
    const double hold = hold_seconds(text, _watching);
    for (double held = 0; held < hold && !_skip;) {
        co_await engine::next_frame();
        if (_line_id != line) co_return;
        held += _frame_delta;
    }
    _hint->set_modulate({1, 1, 1, 0});
}

}  // namespace varendali
