/*
 * Feeds command lines to the argument parser and checks the options that come back, or that
 * nothing comes back for malformed input. A helper turns a list of strings into the argc and argv
 * form that a main function receives.
 */
#include "engine/platform/app.h"

#include <gtest/gtest.h>

#include <vector>

using engine::App;

namespace {
// The list is taken by value, giving writable strings for the char pointers. They die on return,
// so the options must not point into them.
std::optional<engine::AppOptions> parse(std::vector<std::string> args) {
    std::vector<char*> argv;
    static std::string name = "game";
    argv.push_back(name.data());
    for (auto& a : args) argv.push_back(a.data());
    return App::parse_args(static_cast<int>(argv.size()), argv.data());
}
}  // namespace

TEST(App, ReadsFramesScreenshotAndSize) {
    auto o = parse({"--frames", "12", "--screenshot", "out.png", "--size", "1920x1080"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->frames, 12);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->width, 1920);
    EXPECT_EQ(o->height, 1080);
    auto plain = parse({});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->frames, -1) << "runs until closed";
    EXPECT_EQ(plain->width, 1408);
    EXPECT_EQ(parse({"--screenshot", "a.png"})->frames, 3) << "a screenshot alone still ends";
}

TEST(App, RefusesMalformedArguments) {
    // These cover a missing value, zero, a negative count, trailing characters, a size without a
    // height, a zero width, letters for numbers and an unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},       {"--frames", "0"},   {"--frames", "-3"}, {"--frames", "3x"},
        {"--size", "1408"}, {"--size", "0x768"}, {"--size", "axb"},  {"--fullscreen"},
    };
    for (const auto& args : bad) EXPECT_FALSE(parse(args)) << args[0];
}

TEST(App, ReadsTheScenesToWalkThrough) {
    auto walk = parse({"--scenes", "title,lobby,board"});
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->scenes, (std::vector<std::string>{"title", "lobby", "board"}));
    EXPECT_EQ(parse({"--scenes", "board"})->scenes, std::vector<std::string>{"board"});
    // An empty name is refused wherever it stands: alone, in the middle or after a trailing comma.
    for (const char* bad : {"", ",", "title,,board", "board,"}) EXPECT_FALSE(parse({"--scenes", bad})) << bad;
}
