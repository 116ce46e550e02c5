/*
 * Checks the tutorial's progress through its public calls and compares what it answers in memory
 * with what it leaves in its save file. The state outlives a single test, so the fixture resets it
 * before and after, and a reset in the middle of a test stands for a new run of the app: memory is
 * dropped, the file stays. Tests build up progress with complete, skip and restart, or write a
 * file by hand and let the next call load it. The count of signals shows whether a refused call
 * stayed silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/config_file.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"
#include "support/failing_file_ops.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "tutorial/tutorial.h"

namespace {

using varendali::Tutorial;

// A fresh storage folder, a fresh tutorial state, and a count of `changed`.
class TutorialTest : public ::testing::Test {
protected:
    // The data folder is a member and so already in place here. Resets later in a test do not drop
    // this listener: the count goes on after restart_app.
    void SetUp() override {
        Tutorial::reset_for_tests();
        _connection = Tutorial::events().changed().connect([this] { ++changes; });
    }
    void TearDown() override { Tutorial::reset_for_tests(); }

    static std::string path() { return engine::Storage::file(Tutorial::SAVE_PATH).string(); }
    // On failure ASSERT_TRUE leaves just this helper; the calling test is marked as failed but
    // runs on.
    static void write_file(const std::string& text) { ASSERT_TRUE(engine::Files::write_atomic(path(), text)); }
    // The marker keeps a file that cannot be read apart from one that is there but empty.
    static std::string file_text() { return engine::Files::read(path()).value_or("(none)"); }
    // What a later run of the app would find.
    static void restart_app() { Tutorial::reset_for_tests(); }
    // Parses the file anew instead of asking Tutorial, so progress held just in memory cannot pass
    // for saved progress.
    static std::vector<std::string> stored_done() {
        engine::ConfigFile file;
        file.load(path());
        std::vector<std::string> ids;
        for (const auto& id : file.get_list(Tutorial::SECTION, "done")) ids.push_back(id.get<std::string>());
        return ids;
    }

    testing_support::ScopedDataDir _data;
    // The callback writes into this fixture, so the connection is kept here and does not outlive
    // it.
    engine::ScopedConnection _connection;
    int changes = 0;
};

TEST_F(TutorialTest, AFreshTutorialWantsEveryStepAndHoldsNoClock) {
    EXPECT_TRUE(Tutorial::is_running());
    for (auto step : Tutorial::STEPS) EXPECT_TRUE(Tutorial::wants(step)) << step;
    EXPECT_EQ(Tutorial::showing(), "");
    EXPECT_FALSE(Tutorial::holds_clock());
    // Asking creates nothing: after all these questions there is still no file.
    EXPECT_EQ(file_text(), "(none)");
}

TEST_F(TutorialTest, ADoneStepIsNeverWantedAgainAlsoAfterTheAppRestarts) {
    Tutorial::complete("board_go");
    Tutorial::complete("lobby_play");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(stored_done(), (std::vector<std::string>{"board_go", "lobby_play"}));
    restart_app();
    EXPECT_TRUE(Tutorial::is_done("board_go"));
    EXPECT_FALSE(Tutorial::wants("lobby_play"));
    EXPECT_TRUE(Tutorial::wants("board_pick"));
}

TEST_F(TutorialTest, CompleteIgnoresStepsThatAreNotWanted) {
    Tutorial::complete("town_choose");
    const std::string after_first = file_text();
    changes = 0;
    // A step already done, an unknown id, an empty one and one in the wrong case: ids match
    // exactly, and a refused call sends no signal.
    for (const char* step : {"town_choose", "no_such_step", "", "TOWN_CHOOSE"}) Tutorial::complete(step);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(file_text(), after_first);
    EXPECT_FALSE(Tutorial::is_done("no_such_step"));
}

TEST_F(TutorialTest, AfterSkipNothingIsWantedInThisOrLaterRunsUntilRestart) {
    Tutorial::set_showing("board_pick");
    Tutorial::skip();
    // One change, not two: set_showing sends no signal, and skip sends one although it also clears
    // the shown step.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Tutorial::showing(), "");
    EXPECT_FALSE(Tutorial::is_running());
    const std::string skipped_file = file_text();
    Tutorial::complete("board_pick");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(file_text(), skipped_file);

    restart_app();
    EXPECT_FALSE(Tutorial::is_running());
    EXPECT_FALSE(Tutorial::wants("lobby_play"));
    Tutorial::set_showing("lobby_play");
    EXPECT_FALSE(Tutorial::holds_clock());

    Tutorial::restart();
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(Tutorial::is_running());
    // Reset once more, so that the answer comes from the file and proves that restart was saved
    // too.
    restart_app();
    EXPECT_TRUE(Tutorial::wants("lobby_play"));
}

TEST_F(TutorialTest, TheClockIsHeldOnlyWhileAStepShowsAndTheTutorialRuns) {
    Tutorial::set_showing("battle_attack");
    EXPECT_TRUE(Tutorial::holds_clock());
    Tutorial::complete("battle_skill");
    EXPECT_TRUE(Tutorial::holds_clock()) << "completing another step keeps the shown one";
    Tutorial::complete("battle_attack");
    EXPECT_EQ(Tutorial::showing(), "");
    EXPECT_FALSE(Tutorial::holds_clock());
    Tutorial::set_showing("forest_move");
    EXPECT_TRUE(Tutorial::holds_clock());
    Tutorial::set_showing("");
    EXPECT_FALSE(Tutorial::holds_clock());
}

TEST_F(TutorialTest, FinishingEveryStepEndsTheTutorialAndRestartBeginsItAgain) {
    for (auto step : Tutorial::STEPS) Tutorial::complete(step);
    EXPECT_FALSE(Tutorial::is_running());
    Tutorial::set_showing("town_choose");
    EXPECT_FALSE(Tutorial::holds_clock());
    Tutorial::restart();
    EXPECT_EQ(Tutorial::showing(), "");
    for (auto step : Tutorial::STEPS) EXPECT_TRUE(Tutorial::wants(step));
    // One signal for each completed step and one for restart: 8 + 1 = 9. A step added to STEPS
    // raises this number; set_showing adds nothing.
    EXPECT_EQ(changes, 9);
}

TEST_F(TutorialTest, TheFileIsReadOncePerRunAndToleratesOddEntries) {
    struct Case {
        const char* name;
        const char* file;
        std::vector<std::string> done;
        bool running;
    };
    // `done` holds the ids that must be reported as done. Among the odd entries the number 7 is
    // read as the id "7". A value of the wrong type falls back to its default, so skipped=1 does
    // not skip.
    const std::vector<Case> cases = {
        {"plain", "[tutorial]\ndone=[\"board_go\"]\nskipped=false\n", {"board_go"}, true},
        {"skipped", "[tutorial]\ndone=[]\nskipped=true\n", {}, false},
        {"no keys", "[tutorial]\n", {}, true},
        {"odd entries",
         "[tutorial]\ndone=[\"board_go\",7,\"board_go\",\"old_step\"]\n",
         {"board_go", "7", "old_step"},
         true},
        {"wrong types", "[tutorial]\ndone=\"board_go\"\nskipped=1\n", {}, true},
        {"damaged", "[tutorial]\ndone=[\"board_go\"", {}, true},
        {"binary", "\x7f\x45\x4c\x46\x02\x01", {}, true},
    };
    for (const Case& c : cases) {
        restart_app();
        write_file(c.file);
        testing_support::LogCapture log;
        EXPECT_EQ(Tutorial::is_running(), c.running) << c.name;
        for (const auto& id : c.done) EXPECT_TRUE(Tutorial::is_done(id)) << c.name << " " << id;
        EXPECT_EQ(Tutorial::is_done("lobby_play"), false) << c.name;
        // Changes on disk later in the run are not seen.
        engine::Files::remove(path());
        // The skipped case is the telling one: a second read would find no file and report a
        // running tutorial.
        EXPECT_EQ(Tutorial::is_running(), c.running) << c.name;
    }
}

TEST_F(TutorialTest, UnknownIdsAndKeysFromTheFileAreWrittenBackButCountForNothing) {
    std::string all_steps;
    // Each id brings its own leading comma, the first of which follows old_step. Cutting at the
    // last comma drops the final id, so the test relies on town_choose being the last of STEPS.
    for (auto step : Tutorial::STEPS) all_steps += ",\"" + std::string(step) + "\"";
    write_file("[tutorial]\ndone=[\"old_step\"" + all_steps.substr(0, all_steps.rfind(',')) +
               "]\nskipped=false\nseen_intro=true\n");
    // old_step and seven real steps make eight entries, as many as there are steps. Going by the
    // length of the list would end the tutorial one step early.
    EXPECT_TRUE(Tutorial::wants("town_choose"));
    Tutorial::complete("town_choose");
    EXPECT_FALSE(Tutorial::is_running());
    std::vector<std::string> expected = {"old_step"};
    for (auto step : Tutorial::STEPS) expected.emplace_back(step);
    EXPECT_EQ(stored_done(), expected);
    engine::ConfigFile file;
    file.load(path());
    EXPECT_TRUE(file.get_bool(Tutorial::SECTION, "seen_intro"));
}

TEST_F(TutorialTest, AChangeAsTheFirstCallOfARunKeepsTheStoredProgress) {
    write_file("[tutorial]\ndone=[\"lobby_play\",\"board_pick\"]\nskipped=false\n");
    struct Case {
        const char* name;
        void (*first_call)();
        std::vector<std::string> stored;
    };
    const std::vector<Case> cases = {
        {"skip", [] { Tutorial::skip(); }, {"lobby_play", "board_pick"}},
        {"complete", [] { Tutorial::complete("board_go"); }, {"lobby_play", "board_pick", "board_go"}},
        {"complete of a done step", [] { Tutorial::complete("lobby_play"); }, {"lobby_play", "board_pick"}},
        {"set_showing", [] { Tutorial::set_showing("board_go"); }, {"lobby_play", "board_pick"}},
    };
    for (const Case& c : cases) {
        write_file("[tutorial]\ndone=[\"lobby_play\",\"board_pick\"]\nskipped=false\n");
        // With memory dropped, first_call is the first to touch the state. It has to load the file
        // before it saves anything, or the two stored ids would be lost.
        restart_app();
        c.first_call();
        EXPECT_EQ(stored_done(), c.stored) << c.name;
        // Holds after skip as well: skipping stops steps from being wanted but leaves the done
        // ones done.
        EXPECT_TRUE(Tutorial::is_done("board_pick")) << c.name;
    }
}

TEST_F(TutorialTest, ADamagedFileIsAFreshTutorialAndIsKeptAsideWhenProgressIsWritten) {
    const std::string damaged = "[tutorial]\ndone=[\"lobby_play\"";
    write_file(damaged);
    testing_support::LogCapture log;
    EXPECT_TRUE(Tutorial::wants("lobby_play"));
    Tutorial::set_showing("lobby_play");
    EXPECT_EQ(file_text(), damaged);
    // Two calls, one warning: the damaged file is read and reported once, and neither call
    // replaces it.
    EXPECT_EQ(log.warnings(), 1u);
    Tutorial::skip();
    EXPECT_TRUE(engine::Files::exists(path()));
    EXPECT_EQ(engine::Files::read(path() + ".bad"), damaged);
    EXPECT_TRUE(log.contains("tutorial.cfg.bad"));
    // Lifts the skip, without which the next complete would be ignored.
    Tutorial::restart();
    Tutorial::complete("lobby_play");
    EXPECT_EQ(stored_done(), std::vector<std::string>{"lobby_play"});
    // The kept copy is never written over by later progress.
    EXPECT_EQ(engine::Files::read(path() + ".bad"), damaged);
}

TEST_F(TutorialTest, AFailedWriteKeepsTheProgressForThisRun) {
    testing_support::FailingFileOps disk;
    // Makes the write fail. The step still counts as done and the signal still goes out; the
    // failure shows up as a warning.
    disk.fail_at = "create";
    testing_support::LogCapture log;
    Tutorial::complete("forest_move");
    EXPECT_TRUE(Tutorial::is_done("forest_move"));
    EXPECT_EQ(changes, 1);
    EXPECT_GE(log.warnings(), 1u);
}

}  // namespace
