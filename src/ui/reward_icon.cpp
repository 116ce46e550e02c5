/*
 * Loads the four prize pictures on demand and draws them, centred and square. The static picture
 * function holds a cache shared by all icons, and both the control's own _draw and outside callers
 * go through paint, which reads it. A kind is a picture number, a reward is the wheel's number,
 * and for_reward turns the second into the first.
 */
#include "ui/reward_icon.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace varendali {

namespace {
// Per kind: not looked for yet, or the picture (nullptr once found missing).
std::array<std::optional<std::shared_ptr<engine::Texture>>, 4>& pictures() {
    static std::array<std::optional<std::shared_ptr<engine::Texture>>, 4> loaded;
    return loaded;
}
}  // namespace

RewardIcon::RewardIcon() : Control("RewardIcon") { set_mouse_filter(MouseFilter::IGNORE); }

void RewardIcon::set_kind(std::int64_t kind) {
    _kind = kind;
    queue_redraw();
}

RewardIcon::Kind RewardIcon::for_reward(std::int64_t reward) {
    switch (reward) {
        case REWARD_DIAMONDS: return DIAMOND;
        case REWARD_ITEM: return ITEM;
        case REWARD_SKIN: return SKIN;
        default: return COIN;
    }
}

// Out-of-range kinds are clamped so that they cannot index past the array: -2 gives the coin, 7
// the skin.
std::shared_ptr<engine::Texture> RewardIcon::picture(std::int64_t kind) {
    const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(kind, 0, 3));
    auto& slot = pictures()[index];
    // An empty optional means not tried yet; one holding a null pointer means tried without
    // success. Testing the optional and not the pointer keeps a missing file from being looked up
    // and logged again on every draw.
    if (!slot) {
        const char* path = PICTURES[index];
        if (engine::Resources::exists(path)) {
            slot = engine::Texture::load(engine::Resources::locate(path).string());
            if (*slot) (*slot)->set_atlased(true);
        } else {
            engine::log::warning("ui", std::string("Reward picture missing: ") + path);
            slot = std::shared_ptr<engine::Texture>{};
        }
    }
    return *slot;
}

void RewardIcon::paint(engine::Canvas& canvas, std::int64_t kind, engine::Vec2 centre, float radius) {
    auto texture = picture(kind);
    if (!texture) return;
    canvas.draw_texture_rect(texture, {centre - engine::Vec2{radius, radius}, {2 * radius, 2 * radius}});
}

void RewardIcon::reset_for_tests() { pictures() = {}; }

void RewardIcon::_draw(engine::Canvas& canvas) {
    // The shorter side sets the size: in a control of 60 by 40 the picture is 40 square, centred
    // at (30, 20).
    paint(canvas, _kind, size() * 0.5f, std::min(size().x, size().y) * 0.5f);
}

}  // namespace varendali
