/*
 * Keeps clips in a vector searched by name, which preserves the order of adding.
 */
#include "engine/three/animation_library.h"

#include "engine/three/animation.h"

namespace engine {

void AnimationLibrary::add_animation(std::string name, std::shared_ptr<Animation> animation) {
    for (auto& [n, clip] : _clips)
        if (n == name) {
            // Replacing keeps the clip's place in the order; players already holding the old clip
            // keep it alive.
            clip = std::move(animation);
            return;
        }
    _clips.emplace_back(std::move(name), std::move(animation));
}

// The pointer leads into the vector, so adding a new name may invalidate it.
const std::pair<std::string, std::shared_ptr<Animation>>* AnimationLibrary::find(std::string_view name) const {
    for (const auto& entry : _clips)
        if (entry.first == name) return &entry;
    return nullptr;
}

std::shared_ptr<Animation> AnimationLibrary::animation(std::string_view name) const {
    const auto* entry = find(name);
    return entry ? entry->second : nullptr;
}

std::vector<std::string> AnimationLibrary::animation_names() const {
    std::vector<std::string> names;
    names.reserve(_clips.size());
    for (const auto& entry : _clips) names.push_back(entry.first);
    return names;
}

}  // namespace engine
