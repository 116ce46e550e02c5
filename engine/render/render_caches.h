#pragma once
// RenderCaches: the one list of caches that keep GPU resources (meshes,
// textures) for the whole run. Each cache registers how to let go of what
// it holds; the app releases them all when it shuts down, while the GL
// context and its driver are certainly still there, instead of leaving them
// to static destructors that run at an unknown point after it.
//
// An explicit engine singleton. A released cache may fill again (the next
// test, say); it registers once and is released on every `release_all`.

#include <functional>
#include <string>

namespace engine {

class RenderCaches {
public:
    RenderCaches() = delete;

    // Registers a cache under a name; a second registration of the name replaces the first.
    static void add(const std::string& name, std::function<void()> release);
    // Empties every registered cache, in the order they registered.
    static void release_all();
    static int count();
};

}  // namespace engine
