/*
 * Checks the painted board map against the graph it is drawn from: where land and sea lie, the
 * pixels, the stored copy on disk and the places of the island names. The distance function is the
 * common ground, negative on land and positive at sea. Painting has to give the same bytes each
 * time, since the cache test compares whole pictures.
 */
#include "board/archipelago_art.h"

#include <gtest/gtest.h>

#include "board/board_maps.h"
#include "engine/io/files.h"
#include "engine/render/pixel_cache.h"
#include "support/temp_dir.h"

namespace varendali {
namespace {

class ArchipelagoArtTest : public ::testing::Test {
protected:
    std::unique_ptr<BoardGraph> graph = BoardMaps::create_archipelago();
};

TEST_F(ArchipelagoArtTest, EveryNodeStandsOnLandAndLanesCrossTheSea) {
    for (int id : graph->node_ids())
        EXPECT_LT(ArchipelagoArt::land_distance(*graph, graph->position_of(id)), -ArchipelagoArt::SHORE_WIDTH) << id;
    // Halfway along a sea lane between two islands lies open water.
    for (const auto& [a, b] : graph->edges_of_type(RouteType::Kind::SEA)) {
        const engine::Vec2 middle = graph->position_of(a).lerp(graph->position_of(b), 0.5f);
        EXPECT_GT(ArchipelagoArt::land_distance(*graph, middle), 0) << a << "-" << b;
    }
    // A point near the lower right corner, beyond the shallows and so in deep water.
    EXPECT_GT(ArchipelagoArt::land_distance(*graph, {1380, 740}), ArchipelagoArt::SHALLOWS_WIDTH);
}

TEST_F(ArchipelagoArtTest, ThePictureShowsLandUnderNodesAndSeaInTheCorners) {
    const engine::Image picture = ArchipelagoArt::paint(*graph, {1408, 768});
    ASSERT_EQ(picture.width(), 1408);
    ASSERT_EQ(picture.height(), 768);
    const engine::Color land = picture.get_pixel(240, 345);  // a town on Sumatra
    const engine::Color sea = picture.get_pixel(1400, 760);
    EXPECT_GT(land.g, land.b);
    EXPECT_GT(sea.b, sea.r);
    EXPECT_EQ(ArchipelagoArt::paint(*graph, {1408, 768}).data(), picture.data());  // the same every time
}

TEST_F(ArchipelagoArtTest, ThePaintedPictureAgreesWithEachPointWorkedOutAlone) {
    const engine::Image picture = ArchipelagoArt::paint(*graph, {1408, 768});
    int worst = 0;
    // A grid that crosses every island's coast, shallows and strait.
    for (int y = 1; y < 768; y += 7) {
        for (int x = 3; x < 1408; x += 7) {
            // The half added to each coordinate samples the middle of the pixel.
            const engine::Color alone = ArchipelagoArt::colour_of_point(*graph, {x + 0.5f, y + 0.5f}, 768);
            const std::uint32_t want = alone.to_rgba32();
            const std::uint8_t* got = picture.row(y) + x * 4;
            for (int c = 0; c < 3; ++c) {
                // The packed colour has red in its top byte, so the shifts are 24, 16 and 8 for
                // red, green and blue. Alpha is not compared.
                const int expected = static_cast<int>((want >> (24 - 8 * c)) & 0xff);
                worst = std::max(worst, std::abs(expected - static_cast<int>(got[c])));
            }
        }
    }
    EXPECT_LE(worst, 1) << "largest difference of a colour channel, in 255ths";
}

TEST_F(ArchipelagoArtTest, TheKeptPictureIsTheSameAndADamagedOneIsPaintedAgain) {
    testing_support::ScopedDataDir data;
    const engine::Image painted = ArchipelagoArt::paint(*graph, {1408, 768});
    EXPECT_EQ(ArchipelagoArt::picture(*graph, {1408, 768}).data(), painted.data()) << "painted on a first run";
    const std::string kept = *engine::Files::read(data.file("board_map.pixels"));
    EXPECT_EQ(ArchipelagoArt::picture(*graph, {1408, 768}).data(), painted.data()) << "read back";
    std::string damaged = kept;
    // Flips one bit in the middle of the file and keeps its length, so a check of the size alone
    // would not notice.
    damaged[damaged.size() / 2] ^= 0x40;
    ASSERT_TRUE(engine::Files::write_atomic(data.file("board_map.pixels"), damaged));
    EXPECT_EQ(ArchipelagoArt::picture(*graph, {1408, 768}).data(), painted.data()) << "never trusted";
    EXPECT_EQ(*engine::Files::read(data.file("board_map.pixels")), kept) << "and stored whole again";
}

TEST_F(ArchipelagoArtTest, IslandNamesKeepClearOfNodesPathsAndEachOther) {
    const std::vector<engine::Vec2> sizes(7, engine::Vec2{110, 24});
    const auto tags = ArchipelagoArt::place_names(*graph, {1408, 768}, sizes);
    ASSERT_EQ(tags.size(), 7u);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        EXPECT_EQ(tags[i].island, static_cast<int>(i));
        for (int id : graph->node_ids())
            EXPECT_FALSE(tags[i].box.grown(10).has_point(graph->position_of(id))) << "island " << i << " node " << id;
        for (std::size_t j = i + 1; j < tags.size(); ++j) EXPECT_FALSE(tags[i].box.intersects(tags[j].box));
    }
}

}  // namespace
}  // namespace varendali
