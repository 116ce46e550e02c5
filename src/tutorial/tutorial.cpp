/*
 * Keeps lesson progress in one process-wide State and answers queries from memory. Operations that
 * read or change progress pass through ensure_loaded first, so the file is read at most once until
 * a reset. Changes go into State, then save_and_announce writes the whole file and emits changed.
 * The step being shown lives in the same State but is not saved.
 */
#include "tutorial/tutorial.h"

#include <algorithm>
#include <vector>

#include "engine/io/config_file.h"
#include "engine/io/storage.h"

namespace varendali {

namespace {

constexpr std::string_view DONE_KEY = "done";
constexpr std::string_view SKIPPED_KEY = "skipped";

struct State {
    bool loaded = false;
    std::vector<std::string> done;  // in the order completed
    bool skipped = false;
    std::string showing;
    // The file as read, so that keys this version does not know survive a save.
    engine::ConfigFile file;
};

State& state() {
    static State instance;
    return instance;
}

bool is_step(std::string_view step) {
    return std::find(Tutorial::STEPS.begin(), Tutorial::STEPS.end(), step) != Tutorial::STEPS.end();
}

// A list entry that is not a string is held as its JSON text, and so goes back to the file as a
// string.
std::string text_form(const engine::Json& entry) {
    return entry.is_string() ? entry.get<std::string>() : engine::json_to_text(entry);
}

}  // namespace

void Tutorial::ensure_loaded() {
    State& s = state();
    if (s.loaded) return;
    // Set before the read, so a missing or unreadable file is not tried again on every query.
    s.loaded = true;
    s.done.clear();
    s.skipped = false;
    if (s.file.load(engine::Storage::file(SAVE_PATH)) != engine::ConfigFile::LoadStatus::LOADED) return;
    s.skipped = s.file.get_bool(SECTION, SKIPPED_KEY, false);
    for (const engine::Json& entry : s.file.get_list(SECTION, DONE_KEY)) {
        std::string id = text_form(entry);
        // Repeated ids keep their first place: a, b, a loads as a, b.
        if (std::find(s.done.begin(), s.done.end(), id) == s.done.end()) s.done.push_back(std::move(id));
    }
}

void Tutorial::save_and_announce() {
    State& s = state();
    engine::Json done = engine::Json::array();
    for (const std::string& id : s.done) done.push_back(id);
    s.file.set_value(SECTION, DONE_KEY, std::move(done));
    s.file.set_value(SECTION, SKIPPED_KEY, s.skipped);
    s.file.save(engine::Storage::file(SAVE_PATH));
    events()._changed.emit();
}

bool Tutorial::is_running() {
    ensure_loaded();
    const State& s = state();
    if (s.skipped) return false;
    // Checks every step by name because done may hold ids outside STEPS; a count of eight would
    // not prove that all lessons are finished.
    return !std::all_of(STEPS.begin(), STEPS.end(), [](std::string_view step) { return is_done(step); });
}

bool Tutorial::is_done(std::string_view step) {
    ensure_loaded();
    const auto& done = state().done;
    return std::find(done.begin(), done.end(), step) != done.end();
}

bool Tutorial::wants(std::string_view step) { return is_running() && !is_done(step); }

void Tutorial::complete(std::string_view step) {
    // wants alone would accept an unknown id, since such an id is not done either. A step already
    // done stops here too, so reporting an action repeatedly costs no write and no signal.
    if (!is_step(step) || !wants(step)) return;
    State& s = state();
    s.done.emplace_back(step);
    if (s.showing == step) s.showing.clear();
    save_and_announce();
}

void Tutorial::skip() {
    ensure_loaded();
    State& s = state();
    s.skipped = true;
    s.showing.clear();
    save_and_announce();
}

void Tutorial::restart() {
    ensure_loaded();
    State& s = state();
    s.done.clear();
    s.skipped = false;
    s.showing.clear();
    save_and_announce();
}

void Tutorial::set_showing(std::string_view step) {
    ensure_loaded();
    state().showing = std::string(step);
}

const std::string& Tutorial::showing() {
    ensure_loaded();
    return state().showing;
}

bool Tutorial::holds_clock() { return !showing().empty() && is_running(); }

Tutorial::Events& Tutorial::events() {
    static Events instance;
    return instance;
}

void Tutorial::reset_for_tests() { state() = State{}; }

}  // namespace varendali
