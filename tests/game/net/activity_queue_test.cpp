/*
 * Checks how ActivityQueue reads its file back: a damaged file is set aside under its name plus
 * .bad, and a readable one is loaded without the entries that lack an account. The tests write the
 * file first, then construct the queue and call ensure_read before looking at it.
 */
#include "net/activity_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/storage.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace varendali {
namespace {

using engine::Json;

TEST(ActivityQueue, AnUnreadableFileIsKeptAsideAndTheQueueStartsEmpty) {
    // An array cut short, an object where an array is expected, and 100,000 nested arrays, which
    // are well-formed and so must be refused for their depth.
    const std::vector<std::string> damaged = {
        "[{\"type\":\"match_end\",\"account\":4}",
        "{\"type\":\"match_end\"}",
        std::string(100'000, '[') + std::string(100'000, ']'),
    };
    for (const std::string& text : damaged) {
        // A new folder for each text, so a .bad file from the case before cannot satisfy the
        // checks.
        testing_support::ScopedDataDir data;
        const auto path = engine::Storage::file("activity_queue.json");
        ASSERT_TRUE(engine::Files::write_atomic(path, text));
        testing_support::LogCapture log;
        ActivityQueue queue("activity_queue.json", 10);
        queue.ensure_read();
        EXPECT_EQ(queue.size(), 0u);
        EXPECT_TRUE(log.contains("activity_queue.json.bad"));
        queue.push(4, Json{{"type", "match_end"}});
        queue.write();
        EXPECT_EQ(engine::Files::read(data.file("activity_queue.json.bad")), text);
        ActivityQueue again("activity_queue.json", 10);
        again.ensure_read();
        EXPECT_EQ(again.count_of(4), 1u);
    }
}

TEST(ActivityQueue, EventsWithoutAnAccountAreDroppedAndTheRestKeepTheirOrder) {
    testing_support::ScopedDataDir data;
    ASSERT_TRUE(engine::Files::write_atomic(
        engine::Storage::file("activity_queue.json"),
        R"([{"type":"a","account":4},{"type":"b"},{"type":"c","account":5},{"type":"d","account":4}])"));
    testing_support::LogCapture log;
    ActivityQueue queue("activity_queue.json", 10);
    queue.ensure_read();
    EXPECT_EQ(queue.size(), 3u);
    // Of the four entries, b has no account and c belongs to account 5, which leaves a and d.
    auto mine = queue.first_of(4, 5);
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0].event["type"], "a");
    EXPECT_EQ(mine[1].event["type"], "d");
    EXPECT_FALSE(mine[0].event.contains("account"));
    EXPECT_FALSE(engine::Files::exists(data.file("activity_queue.json.bad")));
}

}  // namespace
}  // namespace varendali
