/*
 * Holds the event backlog in memory and mirrors it to one JSON file. The caller reads first, then
 * pushes or removes, and then calls write(), since changes are not saved by themselves. Serials
 * exist only in memory and are dealt out anew on reading, so a batch is matched by serial only
 * within a run.
 */
#include "net/activity_queue.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"
#include "net/server_data.h"

namespace varendali {

void ActivityQueue::ensure_read() {
    if (_read) return;
    // Set before reading, so a bad file is handled once and not again on each call.
    _read = true;
    // Anything pushed before the first read would be lost here, so ensure_read() has to come
    // first.
    _entries.clear();
    const std::filesystem::path path = engine::Storage::file(_file_name);
    auto text = engine::Files::read(path);
    auto list = text ? engine::parse_json(*text) : std::nullopt;
    if (!list || !list->is_array()) {
        // A missing file is the normal first start and gives no warning.
        if (!engine::Files::exists(path)) return;
        // Kept aside at once: the next write puts a fresh queue in its place.
        auto kept = engine::Files::move_aside(path);
        engine::log::warning("backend", engine::str_format("The activity queue file is not a list; it is kept as %s "
                                                           "and the queue starts empty.",
                                                           kept ? kept->c_str() : "it was (it cannot be moved)"));
        return;
    }
    std::size_t dropped = 0;
    for (const engine::Json& stored : *list) {
        auto account =
            stored.is_object() && stored.contains("account") ? ServerData::account_id(stored["account"]) : std::nullopt;
        if (!account || !stored.contains("type") || !stored["type"].is_string()) {
            ++dropped;
            continue;
        }
        engine::Json event = stored;
        // The account moves into the entry, so the event can be sent as it stands; write() puts it
        // back.
        event.erase("account");
        _entries.push_back({_next_serial++, *account, std::move(event)});
    }
    if (dropped > 0) engine::log::warning("backend", "Dropped queued activity events that belong to no account.");
    // Keeps the newest: with a limit of 3 and 5 entries, the first 2 go.
    if (_entries.size() > _limit) _entries.erase(_entries.begin(), _entries.end() - static_cast<long>(_limit));
}

void ActivityQueue::push(std::int64_t account, engine::Json event) {
    _entries.push_back({_next_serial++, account, std::move(event)});
    if (_entries.size() > _limit) _entries.erase(_entries.begin(), _entries.end() - static_cast<long>(_limit));
}

std::vector<ActivityQueue::Entry> ActivityQueue::first_of(std::int64_t account, std::size_t count) const {
    std::vector<Entry> out;
    for (const Entry& entry : _entries) {
        if (out.size() >= count) break;
        // Entries are copied, so a batch outlives trimming or removal in the queue.
        if (entry.account == account) out.push_back(entry);
    }
    return out;
}

void ActivityQueue::remove(const std::vector<std::uint64_t>& serials) {
    // Serials that are no longer queued, such as events trimmed meanwhile, are simply not found.
    std::erase_if(_entries, [&](const Entry& entry) {
        return std::find(serials.begin(), serials.end(), entry.serial) != serials.end();
    });
}

void ActivityQueue::write() const {
    engine::Json list = engine::Json::array();
    for (const Entry& entry : _entries) {
        engine::Json stored = entry.event;
        stored["account"] = entry.account;
        list.push_back(std::move(stored));
    }
    engine::Files::write_atomic(engine::Storage::file(_file_name), engine::json_to_text(list));
}

std::size_t ActivityQueue::count_of(std::int64_t account) const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.account == account; }));
}

void ActivityQueue::forget() {
    // Unwritten events are lost here. _next_serial keeps counting, so serials from before cannot
    // match entries read later.
    _entries.clear();
    _read = false;
}

}  // namespace varendali
