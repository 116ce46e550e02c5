#pragma once
// ActivityQueue is the backlog of activity events waiting to be sent, kept
// in the file "activity_queue.json" as one JSON list in queue order. Each
// event remembers the account it was made under (the "account" key of the
// file; it is not sent), so a batch only ever holds one account's events.
// Events are told apart by a serial number, not by their place, so trimming
// the queue while a batch is out never removes the wrong ones.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/json.h"

namespace varendali {

class ActivityQueue {
public:
    struct Entry {
        std::uint64_t serial = 0;
        std::int64_t account = 0;
        engine::Json event;  // {"type", "data", "at"}
    };

    ActivityQueue(std::string file_name, std::size_t limit) : _file_name(std::move(file_name)), _limit(limit) {}

    // Reads the file on the first call of a run; an unreadable file, or one
    // that is not a list, gives an empty queue. Entries without a type or an
    // account are dropped.
    void ensure_read();
    // Appends an event; past the limit the oldest events are dropped.
    void push(std::int64_t account, engine::Json event);
    // The first `count` events of the account, in queue order.
    std::vector<Entry> first_of(std::int64_t account, std::size_t count) const;
    // Removes the events with these serials; others stay where they are.
    void remove(const std::vector<std::uint64_t>& serials);
    // Writes the whole queue; a failure is logged by the file layer.
    void write() const;

    std::size_t size() const { return _entries.size(); }
    std::size_t count_of(std::int64_t account) const;
    // Forgets what was read (the next use reads the file again).
    void forget();

private:
    std::string _file_name;
    std::size_t _limit;
    std::vector<Entry> _entries;
    std::uint64_t _next_serial = 1;
    bool _read = false;
};

}  // namespace varendali
