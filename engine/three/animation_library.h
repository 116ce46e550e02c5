#pragma once
// AnimationLibrary: a named set of clips, kept in the order they were
// added. A player holds several libraries; a clip of library "lib" is
// played as "lib/clip", one of the default library "" by its plain name.
// Libraries are shared (std::shared_ptr), so one set of clips can be lent
// to many players.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Animation;

class AnimationLibrary {
public:
    // Adds or replaces the clip under `name`.
    void add_animation(std::string name, std::shared_ptr<Animation> animation);
    bool has_animation(std::string_view name) const { return find(name) != nullptr; }
    // The clip, or nullptr.
    std::shared_ptr<Animation> animation(std::string_view name) const;
    std::vector<std::string> animation_names() const;
    std::size_t size() const { return _clips.size(); }
    bool empty() const { return _clips.empty(); }

private:
    const std::pair<std::string, std::shared_ptr<Animation>>* find(std::string_view name) const;

    std::vector<std::pair<std::string, std::shared_ptr<Animation>>> _clips;
};

}  // namespace engine
