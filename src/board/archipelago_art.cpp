#include "board/archipelago_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/render/pixel_cache.h"

namespace varendali {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

// Islands never merge: each keeps at least this much water from the next.
constexpr float STRAIT = 10;
constexpr float FAR = std::numeric_limits<float>::max();
// Extra lumps round each node make the coasts irregular.
constexpr int LUMPS = 3;

const Color DEEP_TOP = Color::hex("17425f");
const Color DEEP_BOTTOM = Color::hex("0e3049");
const Color SHALLOW = Color::hex("3f93a2");
const Color FOAM = Color::hex("d3ece6");
const Color SAND = Color::hex("e0c98c");
const Color GRASS_EDGE = Color::hex("4d7a3a");
// Lowland and upland colour by island number (cycled).
const std::array<std::pair<Color, Color>, 7> ISLAND_GREENS = {{
    {Color::hex("6a9f4c"), Color::hex("3f6e35")},
    {Color::hex("78aa52"), Color::hex("4b7a38")},
    {Color::hex("5b9648"), Color::hex("35653a")},
    {Color::hex("72a158"), Color::hex("4d7741")},
    {Color::hex("a3a45c"), Color::hex("7a7a43")},
    {Color::hex("649b55"), Color::hex("3e6c3f")},
    {Color::hex("4f8d4a"), Color::hex("2f5e36")},
}};

// One piece of land: a disc (a == b) or a capsule round the segment a-b.
struct Blob {
    Vec2 a, b;
    float radius;
    int island;
};

std::uint32_t mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

float unit_hash(int id, int salt) {
    return static_cast<float>(mix(static_cast<std::uint32_t>(id) * 2654435761U + static_cast<std::uint32_t>(salt)) &
                              0xffffff) /
           static_cast<float>(0x1000000);
}

float segment_distance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.length_squared();
    float t = len2 > 0 ? std::clamp((p - a).dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).length();
}

std::vector<Blob> blobs_of(const BoardGraph& graph) {
    std::vector<Blob> blobs;
    for (int id : graph.node_ids()) {
        Vec2 p = graph.position_of(id);
        int island = graph.island_of(id);
        blobs.push_back({p, p, ArchipelagoArt::NODE_LAND_RADIUS, island});
        for (int k = 0; k < LUMPS; ++k) {
            float angle = unit_hash(id, k * 3) * static_cast<float>(engine::TAU);
            float reach = 10 + 8 * unit_hash(id, k * 3 + 1);
            float radius = 20 + 8 * unit_hash(id, k * 3 + 2);
            Vec2 c = p + Vec2{std::cos(angle), std::sin(angle)} * reach;
            blobs.push_back({c, c, radius, island});
        }
    }
    for (const auto& [a, b] : graph.edges_of_type(RouteType::Kind::LAND)) {
        if (graph.island_of(a) != graph.island_of(b)) continue;
        blobs.push_back(
            {graph.position_of(a), graph.position_of(b), ArchipelagoArt::PATH_LAND_RADIUS, graph.island_of(a)});
    }
    return blobs;
}

// The nearest land of the nearest island and of any other island, per pixel.
struct Field {
    int width = 0, height = 0;
    std::vector<float> best, second;
    std::vector<int> island;

    Field(int w, int h)
        : width(w),
          height(h),
          best(std::size_t(w) * h, FAR),
          second(std::size_t(w) * h, FAR),
          island(std::size_t(w) * h, -1) {}

    // Straight-line code without branches, so that the compiler can take
    // several pixels at a time: this loop is most of the painting's work.
    void add(const Blob& blob, float reach) {
        const float margin = blob.radius + reach;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(blob.a.x, blob.b.x) - margin)));
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max(blob.a.x, blob.b.x) + margin)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(blob.a.y, blob.b.y) - margin)));
        const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max(blob.a.y, blob.b.y) + margin)));
        const Vec2 ab = blob.b - blob.a;
        const float len2 = ab.length_squared();
        const float inv_len2 = len2 > 0 ? 1 / len2 : 0;
        const int id = blob.island;
        for (int y = y0; y <= y1; ++y) {
            const std::size_t row = std::size_t(y) * width;
            float* __restrict b = best.data() + row;
            float* __restrict s = second.data() + row;
            int* __restrict own = island.data() + row;
            const float py = static_cast<float>(y) + 0.5f - blob.a.y;
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f - blob.a.x;
                const float t = std::min(std::max((px * ab.x + py * ab.y) * inv_len2, 0.0f), 1.0f);
                const float dx = px - ab.x * t, dy = py - ab.y * t;
                const float d = std::sqrt(dx * dx + dy * dy) - blob.radius;
                const float old_best = b[x], old_second = s[x];
                const int old_island = own[x];
                const bool other = old_island != id, closer = d < old_best;
                // Whichever island it is, the nearest land is the nearer one;
                // land of another island pushes the runner-up (best <= second
                // always holds, so this is the old best when it comes nearer).
                b[x] = std::min(old_best, d);
                s[x] = other ? std::min(old_second, std::max(d, old_best)) : old_second;
                own[x] = (other & closer) ? id : old_island;
            }
        }
    }
};

// sin(phase + k * step) for k = 0, 1, 2, ...: one rotation a pixel in
// place of a sine call (the error after a whole row stays below 1e-12).
class Wave {
public:
    Wave(double phase, double step)
        : _sin(std::sin(phase)), _cos(std::cos(phase)), _step_sin(std::sin(step)), _step_cos(std::cos(step)) {}
    float next() {
        const double value = _sin;
        const double turned = _sin * _step_cos + _cos * _step_sin;
        _cos = _cos * _step_cos - _sin * _step_sin;
        _sin = turned;
        return static_cast<float>(value);
    }

private:
    double _sin, _cos, _step_sin, _step_cos;
};

// A gentle wobble of the coastline, the same for every run.
float coast_noise(float x, float y) {
    return 3.5f * std::sin(0.061f * x + 1.7f * std::sin(0.023f * y)) +
           2.5f * std::sin(0.047f * y - 0.9f * std::sin(0.031f * x));
}

// Land where the own island is near and the next island far enough.
float composed(float best, float second, float x, float y) {
    float own = best + coast_noise(x, y);
    if (second >= FAR) return own;
    return std::max(own, (best - second + STRAIT) * 0.5f);
}

Color sea_at(float x, float y, float height) {
    Color deep = DEEP_TOP.lerp(DEEP_BOTTOM, y / std::max(height, 1.0f));
    float swell = 0.035f * std::sin(0.018f * (x + 0.6f * y)) + 0.02f * std::sin(0.041f * (x - 0.8f * y));
    return deep.lightened(std::max(0.0f, swell)).darkened(std::max(0.0f, -swell));
}

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Color colour_at(float f, int island, Color sea) {
    using A = ArchipelagoArt;
    if (f >= A::SHALLOWS_WIDTH) return sea;
    if (f > 0.5f) {
        Color water = SHALLOW.lerp(sea, smooth(f / A::SHALLOWS_WIDTH));
        if (f < 4) water = water.lerp(FOAM, (1 - f / 4) * 0.55f);
        return water;
    }
    const auto& greens = ISLAND_GREENS[static_cast<std::size_t>(std::max(island, 0)) % ISLAND_GREENS.size()];
    float depth = -f;
    Color land;
    if (depth < A::SHORE_WIDTH)
        land = SAND;
    else if (depth < A::SHORE_WIDTH + 2.5f)
        land = GRASS_EDGE;
    else
        land = greens.first.lerp(greens.second, smooth((depth - A::SHORE_WIDTH) / 48));
    // A soft coastline: the last pixel blends sand into the surf.
    if (f > -0.5f) return land.lerp(FOAM, f + 0.5f);
    return land;
}

bool rect_hits_segment(const Rect2& r, Vec2 a, Vec2 b) {
    if (r.has_point(a) || r.has_point(b)) return true;
    // Sample the segment finely enough for boxes of text height.
    float len = (b - a).length();
    int steps = std::max(2, static_cast<int>(len / 4));
    for (int i = 0; i <= steps; ++i)
        if (r.has_point(a.lerp(b, static_cast<float>(i) / static_cast<float>(steps)))) return true;
    return false;
}

}  // namespace

namespace {

struct Nearest {
    float best = FAR, second = FAR;
    int island = -1;
};

// The land nearest to one point, blob by blob: what Field holds per pixel.
Nearest nearest_land(const BoardGraph& graph, Vec2 point) {
    Nearest n;
    for (const Blob& blob : blobs_of(graph)) {
        const float d = segment_distance(point, blob.a, blob.b) - blob.radius;
        if (blob.island == n.island) {
            n.best = std::min(n.best, d);
        } else if (d < n.best) {
            n.second = n.best;
            n.best = d;
            n.island = blob.island;
        } else {
            n.second = std::min(n.second, d);
        }
    }
    return n;
}

}  // namespace

float ArchipelagoArt::land_distance(const BoardGraph& graph, Vec2 point) {
    const Nearest n = nearest_land(graph, point);
    if (n.best >= FAR) return FAR;
    return composed(n.best, n.second, point.x, point.y);
}

Color ArchipelagoArt::colour_of_point(const BoardGraph& graph, Vec2 point, float height) {
    const Nearest n = nearest_land(graph, point);
    const float f = n.best >= FAR ? FAR : composed(n.best, n.second, point.x, point.y);
    return colour_at(f, n.island, sea_at(point.x, point.y, height));
}

namespace {

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The second wobble of the coastline, 2.5 sin(0.047 y - 0.9 sin(0.031 x)),
// split into a row part and a column part: sin(A - B) = sin A cos B - cos A sin B.
struct ColumnWobble {
    std::vector<float> cos_b, sin_b;
    explicit ColumnWobble(int width) : cos_b(width), sin_b(width) {
        for (int x = 0; x < width; ++x) {
            const double b = 0.9 * std::sin(0.031 * (x + 0.5));
            cos_b[x] = static_cast<float>(std::cos(b));
            sin_b[x] = static_cast<float>(std::sin(b));
        }
    }
};

// One row of the picture: the same colours as sea_at, coast_noise and
// colour_at give pixel by pixel, with the sines stepped along the row.
void paint_row(const Field& field, const ColumnWobble& wobble, int y, std::uint8_t* out) {
    const int w = field.width;
    const double fy = y + 0.5;
    const Color deep =
        DEEP_TOP.lerp(DEEP_BOTTOM, static_cast<float>(fy) / std::max(static_cast<float>(field.height), 1.0f));
    Wave swell_a(0.018 * (0.5 + 0.6 * fy), 0.018), swell_b(0.041 * (0.5 - 0.8 * fy), 0.041);
    Wave coast_a(0.061 * 0.5 + 1.7 * std::sin(0.023 * fy), 0.061);
    const float row_sin = static_cast<float>(std::sin(0.047 * fy)), row_cos = static_cast<float>(std::cos(0.047 * fy));
    const std::size_t base = std::size_t(y) * w;
    for (int x = 0; x < w; ++x) {
        const float swell = 0.035f * swell_a.next() + 0.02f * swell_b.next();
        const Color sea = deep.lightened(std::max(0.0f, swell)).darkened(std::max(0.0f, -swell));
        const float noise = 3.5f * coast_a.next() + 2.5f * (row_sin * wobble.cos_b[x] - row_cos * wobble.sin_b[x]);
        const std::size_t i = base + x;
        float f = FAR;
        if (field.best[i] < FAR) {
            const float own = field.best[i] + noise;
            f = field.second[i] >= FAR ? own : std::max(own, (field.best[i] - field.second[i] + STRAIT) * 0.5f);
        }
        const Color c = colour_at(f, field.island[i], sea);
        out[x * 4 + 0] = channel(c.r);
        out[x * 4 + 1] = channel(c.g);
        out[x * 4 + 2] = channel(c.b);
        out[x * 4 + 3] = 255;
    }
}

}  // namespace

engine::Image ArchipelagoArt::paint(const BoardGraph& graph, Vec2 size) {
    const int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
    Field field(w, h);
    // Far enough that the shallows and the wobble are inside every blob's box.
    const float reach = SHALLOWS_WIDTH + STRAIT + 8;
    for (const Blob& blob : blobs_of(graph)) field.add(blob, reach);
    const ColumnWobble wobble(w);
    engine::Image image(w, h);
    for (int y = 0; y < h; ++y) paint_row(field, wobble, y, image.row(y));
    return image;
}

namespace {

// Everything the picture is made from: the graph, the size, and this file's
// build, whose stamp changes whenever the painting code (or a header it
// uses) is compiled again.
std::uint64_t picture_key(const BoardGraph& graph, Vec2 size) {
    std::string made_from = __DATE__ " " __TIME__;
    auto add = [&made_from](const auto& value) {
        made_from.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    add(size);
    for (int id : graph.node_ids()) {
        add(id);
        add(graph.position_of(id));
        add(graph.island_of(id));
    }
    for (const auto& [a, b] : graph.edges_of_type(RouteType::Kind::LAND)) add(std::pair<int, int>{a, b});
    return engine::PixelCache::hash(made_from);
}

}  // namespace

engine::Image ArchipelagoArt::picture(const BoardGraph& graph, Vec2 size) {
    const std::uint64_t key = picture_key(graph, size);
    if (std::optional<engine::Image> kept = engine::PixelCache::load("board_map", key)) return std::move(*kept);
    engine::Image painted = paint(graph, size);
    engine::PixelCache::store("board_map", key, painted);
    return painted;
}

std::vector<ArchipelagoArt::NameTag> ArchipelagoArt::place_names(const BoardGraph& graph, Vec2 board,
                                                                 const std::vector<Vec2>& text_sizes,
                                                                 const std::vector<Rect2>& keep_clear) {
    std::vector<NameTag> tags;
    const std::vector<int> islands = graph.island_ids();
    const std::vector<Edge> edges = graph.edges();
    const Rect2 inside{{8, 8}, {board.x - 16, board.y - 16}};
    for (std::size_t k = 0; k < islands.size() && k < text_sizes.size(); ++k) {
        const std::vector<int> nodes = graph.nodes_in_island(islands[k]);
        if (nodes.empty()) continue;
        Vec2 lo{FAR, FAR}, hi{-FAR, -FAR};
        for (int id : nodes) {
            Vec2 p = graph.position_of(id);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        const Vec2 text = text_sizes[k];
        const float mid_x = (lo.x + hi.x) * 0.5f - text.x * 0.5f;
        const float mid_y = (lo.y + hi.y) * 0.5f - text.y * 0.5f;
        const std::array<Vec2, 8> candidates = {{
            {mid_x, hi.y + 26},
            {mid_x, lo.y - 26 - text.y},
            {hi.x + 28, mid_y},
            {lo.x - 28 - text.x, mid_y},
            {mid_x, hi.y + 48},
            {mid_x, lo.y - 48 - text.y},
            {hi.x + 28, hi.y - text.y},
            {lo.x - 28 - text.x, hi.y - text.y},
        }};
        auto clear = [&](const Rect2& box) {
            if (!inside.has_point(box.position) || !inside.has_point(box.end())) return false;
            Rect2 padded = box.grown(4);
            for (int id : graph.node_ids())
                if (padded.grown(18).has_point(graph.position_of(id))) return false;
            for (const auto& [a, b] : edges)
                if (rect_hits_segment(padded, graph.position_of(a), graph.position_of(b))) return false;
            for (const Rect2& kept : keep_clear)
                if (padded.intersects(kept)) return false;
            for (const NameTag& other : tags)
                if (padded.intersects(other.box)) return false;
            return true;
        };
        Rect2 chosen{candidates[0], text};
        for (Vec2 at : candidates) {
            if (clear({at, text})) {
                chosen = {at, text};
                break;
            }
        }
        tags.push_back({islands[k], chosen});
    }
    return tags;
}

}  // namespace varendali
