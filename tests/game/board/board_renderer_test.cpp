/*
 * Drives a BoardRenderer and inspects the drawing commands it records instead of comparing pixels.
 * Each test picks a content folder with or without a map picture, hands the renderer the
 * archipelago graph, loads the map and then reads drawn(). Positions in the command list stand for
 * layers, because a later command paints over an earlier one. The content folder is chosen through
 * an environment variable, which the whole process shares, so it has to be in place before the map
 * is loaded and put back afterwards.
 */
#include "board/board_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "board/archipelago_art.h"
#include "board/board_maps.h"
#include "engine/render/texture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/tree_fixture.h"
#include "ui/varendali_theme.h"

namespace varendali {
namespace {

using Kind = engine::CanvasCommand::Kind;
using Command = engine::CanvasCommand;

// Points the content folder at a fresh one, with or without a map picture.
class ScopedContent {
public:
    explicit ScopedContent(bool with_map) {
        // The value is copied into a string at once, because the pointer from getenv may stop
        // being valid after the setenv below.
        if (const char* old = std::getenv("VARENDALI_ASSETS_DIR")) _previous = old;
        setenv("VARENDALI_ASSETS_DIR", _dir.path().string().c_str(), 1);
        // Without a map the folder stays empty, which is the case of missing art.
        if (!with_map) return;
        std::filesystem::create_directories(_dir.path() / "map");
        engine::Image(1408, 768, engine::Color::hex("336699"))
            .save_png((_dir.path() / "map/varendali_map.png").string());
    }
    // Restores the variable before the members go, so it no longer names the temporary folder when
    // that is destroyed. A variable that was not set before is removed, not left empty.
    ~ScopedContent() {
        if (_previous)
            setenv("VARENDALI_ASSETS_DIR", _previous->c_str(), 1);
        else
            unsetenv("VARENDALI_ASSETS_DIR");
        VarendaliTheme::reset_for_tests();
    }

private:
    testing_support::TempDir _dir;
    std::optional<std::string> _previous;
};

class BoardRendererTest : public ::testing::Test, public testing_support::TreeFixture {
protected:
    // The content folder comes first, because ensure_map looks for the picture there. The renderer
    // belongs to the tree and the graph to the fixture, which passes it as a plain pointer.
    BoardRenderer& make(bool with_map) {
        content.emplace(with_map);
        auto& r = root().add<BoardRenderer>();
        r.set_graph(graph.get());
        r.ensure_map();
        return r;
    }
    // Rings (arcs) of a radius, in drawing order.
    static std::vector<const Command*> rings(const engine::RecordingCanvas& drawn, float radius) {
        std::vector<const Command*> out;
        for (const Command* c : drawn.of_kind(Kind::ARC))
            if (std::abs(c->radii.x - radius) < 0.01f) out.push_back(c);
        return out;
    }
    // Turns a command into its place in the drawing order by pointer subtraction. The command must
    // come from this same recording, and the recording must not have been redrawn in between.
    static std::size_t index_of(const engine::RecordingCanvas& drawn, const Command* command) {
        return static_cast<std::size_t>(command - drawn.commands().data());
    }

    // Optional because each test decides about the map when it calls make, after the fixture has
    // been built.
    std::optional<ScopedContent> content;
    std::unique_ptr<BoardGraph> graph = BoardMaps::create_archipelago();
};

TEST_F(BoardRendererTest, TheArtIsDrawnFirstAtItsOwnSizeThenLanesPathsAndNodes) {
    testing_support::LogCapture log;
    BoardRenderer& r = make(true);
    EXPECT_TRUE(r.has_map_art());
    EXPECT_EQ(log.warnings(), 0u);
    const auto& drawn = r.drawn();
    ASSERT_FALSE(drawn.commands().empty());
    EXPECT_EQ(drawn.commands().front().kind, Kind::TEXTURE_RECT);
    EXPECT_EQ(drawn.commands().front().rect, (engine::Rect2{{0, 0}, {1408, 768}}));
    // Each sea lane: a shadow 6 wide, then the lane 3 wide, dashes of 13.
    auto dashes = drawn.of_kind(Kind::DASHED_LINE);
    ASSERT_EQ(dashes.size(), 2 * BoardMaps::SEA_LANES.size());
    EXPECT_FLOAT_EQ(dashes[0]->width, 6);
    EXPECT_FLOAT_EQ(dashes[1]->width, 3);
    EXPECT_FLOAT_EQ(dashes[1]->dash, 13);
    EXPECT_FLOAT_EQ(dashes[1]->gap, 13);
    auto lines = drawn.of_kind(Kind::LINE);
    ASSERT_EQ(lines.size(), 2 * BoardMaps::LAND_EDGES.size());
    EXPECT_FLOAT_EQ(lines[0]->width, 7);
    EXPECT_FLOAT_EQ(lines[1]->width, 4);
    // If the last dash comes before the first solid line, every lane lies under every path.
    EXPECT_LT(index_of(drawn, dashes.back()), index_of(drawn, lines.front()));
    // Each node: halo 19, disc 14 in its tile colour, outline ring 14.
    auto discs = drawn.of_kind(Kind::CIRCLE);
    // Two circles per node make 56. They alternate halo and disc, so index 1 is the disc of the
    // first node.
    ASSERT_EQ(discs.size(), 2u * 28);
    EXPECT_FLOAT_EQ(discs[0]->radii.x, 19);
    EXPECT_FLOAT_EQ(discs[1]->radii.x, 14);
    EXPECT_EQ(discs[1]->color, TileType::color_for(TileType::Kind::SHRINE));
    EXPECT_EQ(rings(drawn, 14).size(), 28u);
    EXPECT_TRUE(drawn.of_kind(Kind::POLYLINE).empty());
}

TEST_F(BoardRendererTest, WithoutTheArtItPaintsTheIslandsFromTheGraphWithoutAWarning) {
    testing_support::LogCapture log;
    BoardRenderer& r = make(false);
    r.ensure_map();
    r.ensure_map();
    EXPECT_FALSE(r.has_map_art());
    EXPECT_EQ(log.warnings(), 0u) << "the painted map is optional art";
    // The map was asked for three times, once in make and twice here, but the missing art is
    // reported once.
    EXPECT_EQ(log.count(engine::LogLevel::DEBUG), 1u);
    EXPECT_TRUE(log.contains("no map art at assets/map/varendali_map.png: painting the islands"));
    ASSERT_NE(r.map_texture(), nullptr);
    // Painting the same graph at the same size gives the same pixels, so a second painting can be
    // compared with the first.
    EXPECT_EQ(r.map_picture().data(), ArchipelagoArt::paint(*graph, {1408, 768}).data())
        << "made again for the backdrop";
    const auto& drawn = r.drawn();
    EXPECT_EQ(drawn.commands().front().kind, Kind::TEXTURE_RECT);
    // The seven islands are named, and the routes and nodes follow in the same order.
    EXPECT_EQ(drawn.count(Kind::TEXT), 7u);
    EXPECT_EQ(drawn.count(Kind::DASHED_LINE), 2 * BoardMaps::SEA_LANES.size());
    EXPECT_EQ(drawn.count(Kind::CIRCLE), 2u * 28);
}

// Every node marked with the widest count: no island name touches a count.
TEST_F(BoardRendererTest, IslandNamesNeverOverlapTheNodesStepCounts) {
    BoardRenderer& r = make(false);
    NodeMap reach;
    // Each node is given a count, so no name can pass just because the node beside it is unmarked.
    for (int id : graph->node_ids()) reach.set(id, 88);
    r.set_reachable(reach);
    std::vector<engine::Rect2> names, counts;
    for (const Command* c : r.drawn().of_kind(Kind::TEXT)) {
        // Text is placed by its baseline, so the box starts one ascent higher. With a baseline at
        // 100, an ascent of 12 and a descent of 3 it spans 88 to 103.
        const float ascent = c->font->ascent(static_cast<float>(c->font_size));
        const engine::Rect2 box{c->baseline - engine::Vec2{0, ascent},
                                {c->font->string_width(c->text, static_cast<float>(c->font_size)),
                                 ascent + c->font->descent(static_cast<float>(c->font_size))}};
        (c->font_size == ArchipelagoArt::NAME_SIZE ? names : counts).push_back(box);
    }
    ASSERT_EQ(names.size(), 7u);
    ASSERT_EQ(counts.size(), 2u * 28) << "each count and its shadow";
    for (const engine::Rect2& name : names)
        for (const engine::Rect2& count : counts)
            EXPECT_FALSE(name.intersects(count)) << "name at " << name.position.x << "," << name.position.y
                                                 << " count at " << count.position.x << "," << count.position.y;
}

TEST_F(BoardRendererTest, MarksAreDrawnInTheirLayersAndSkipWhatTheGraphLacks) {
    BoardRenderer& r = make(true);
    NodeMap reach;
    // Node 12 goes in before 4, so its cost is drawn first and is the text checked further down.
    reach.set(12, 1);
    reach.set(4, 2);
    r.set_reachable(reach);
    r.set_blocked({12, 99});
    r.set_current_node(3);
    r.set_preview_path({3, 12, 13});
    const auto& drawn = r.drawn();
    auto preview = drawn.of_kind(Kind::POLYLINE);
    ASSERT_EQ(preview.size(), 1u);
    EXPECT_EQ(preview[0]->points.size(), 3u);
    EXPECT_FLOAT_EQ(preview[0]->width, 6);
    auto gold = rings(drawn, 22);
    ASSERT_EQ(gold.size(), 2u);
    auto red = rings(drawn, 19);
    ASSERT_EQ(red.size(), 1u);  // node 99 is not on the board
    EXPECT_FLOAT_EQ(red[0]->width, 4);
    auto current = rings(drawn, 27);
    ASSERT_EQ(current.size(), 1u);
    // A node both reachable and blocked: gold ring under its halo, red ring and cross over it.
    const auto halos = drawn.of_kind(Kind::CIRCLE);
    // The first gold ring lies before the first halo and the red ring after the last one, so the
    // layers cover the whole board and not just node 12.
    EXPECT_LT(index_of(drawn, gold[0]), index_of(drawn, halos.front()));
    EXPECT_GT(index_of(drawn, red[0]), index_of(drawn, halos.back()));
    EXPECT_GT(index_of(drawn, current[0]), index_of(drawn, red[0]));
    // Costs above the nodes: a shadow copy shifted by 1.5, then the number.
    auto texts = drawn.of_kind(Kind::TEXT);
    // Two reachable nodes give two texts each, with the shadow at the even index and the number
    // after it.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1]->text, "1");
    EXPECT_FLOAT_EQ(texts[0]->baseline.x - texts[1]->baseline.x, 1.5f);
    EXPECT_FLOAT_EQ(texts[1]->baseline.y, graph->position_of(12).y - 29);
    EXPECT_EQ(drawn.of_kind(Kind::LINE).size(), 2 * BoardMaps::LAND_EDGES.size() + 2);  // the cross
}

TEST_F(BoardRendererTest, ShortPreviewsEmptyMarksAndNoCurrentNodeDrawNothingExtra) {
    BoardRenderer& r = make(true);
    r.set_preview_path({3});
    r.set_current_node(-1);
    const auto& drawn = r.drawn();
    EXPECT_TRUE(drawn.of_kind(Kind::POLYLINE).empty());
    EXPECT_TRUE(rings(drawn, 22).empty());
    EXPECT_TRUE(rings(drawn, 27).empty());
    EXPECT_TRUE(drawn.of_kind(Kind::TEXT).empty());
    // A current node is marked first so that clear_marks has a ring to take away.
    r.set_current_node(3);
    r.clear_marks();
    EXPECT_TRUE(rings(r.drawn(), 27).empty());
}

// Reading drawn() carries out a waiting redraw and clears the flag. The first read settles the
// drawing left over from set-up, so the flag seen later comes from the four changes.
TEST_F(BoardRendererTest, AFrameOfChangesGivesOneRedraw) {
    BoardRenderer& r = make(true);
    advance(1.0 / 60);
    (void)r.drawn();
    EXPECT_FALSE(r.is_redraw_queued());
    r.set_reachable({});
    r.set_current_node(4);
    r.set_blocked({});
    r.set_preview_path({});
    EXPECT_TRUE(r.is_redraw_queued());
    (void)r.drawn();
    EXPECT_FALSE(r.is_redraw_queued());
}

// The renderer hangs directly under the root here, with no fit applied, so screen and board
// positions are equal.
TEST_F(BoardRendererTest, NodesMapToTheScreenThroughTheBoardsFit) {
    BoardRenderer& r = make(true);
    EXPECT_EQ(r.node_on_screen(24), graph->position_of(24));
    EXPECT_EQ(r.screen_to_board(r.node_on_screen(24)), graph->position_of(24));
}

}  // namespace
}  // namespace varendali
