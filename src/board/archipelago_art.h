#pragma once
// ArchipelagoArt paints a map of the board from its graph alone: a sea with
// shallows round every island, sandy shores and green land grown round each
// island's nodes and land paths, and the place for each island's name. The
// board draws it in place of the painted map art when that file is missing,
// and the board scene blurs the same picture into its backdrop.
//
// The picture depends only on the graph (no randomness), so the same board
// always looks the same. Painting touches each pixel a few times: it is made
// once per board scene, never per frame, and kept between runs (`picture`).

#include <vector>

#include "board/board_graph.h"
#include "engine/core/math.h"
#include "engine/render/image.h"

namespace varendali {

class ArchipelagoArt {
public:
    ArchipelagoArt() = delete;

    // How far land reaches round a node and along a land path, board units.
    static constexpr float NODE_LAND_RADIUS = 36;
    static constexpr float PATH_LAND_RADIUS = 24;
    // Width of the sandy shore and of the shallows outside it.
    static constexpr float SHORE_WIDTH = 6;
    static constexpr float SHALLOWS_WIDTH = 46;
    static constexpr int NAME_SIZE = 20;

    // One island's name and where its text box goes on the board.
    struct NameTag {
        int island = 0;
        engine::Rect2 box;
    };

    // A picture of `size` pixels for a board of the same size in units.
    static engine::Image paint(const BoardGraph& graph, engine::Vec2 size);
    // The same picture, read back from the storage folder when an earlier
    // run of this build painted the same board, else painted and kept there.
    static engine::Image picture(const BoardGraph& graph, engine::Vec2 size);
    // The colour of the pixel centred at `point` of a picture `height`
    // pixels high, worked out for that point alone: the definition that
    // `paint` computes for a whole picture at once (slow; for checks).
    static engine::Color colour_of_point(const BoardGraph& graph, engine::Vec2 point, float height);
    // The land's signed distance at a point: negative on land, positive at sea.
    static float land_distance(const BoardGraph& graph, engine::Vec2 point);
    // A box of `text_size` for every named island with nodes, beside the
    // island and clear of every node, path, `keep_clear` box (what the board
    // draws over the map, like the nodes' step badges) and earlier box where
    // one fits.
    static std::vector<NameTag> place_names(const BoardGraph& graph, engine::Vec2 board,
                                            const std::vector<engine::Vec2>& text_sizes,
                                            const std::vector<engine::Rect2>& keep_clear = {});
};

}  // namespace varendali
