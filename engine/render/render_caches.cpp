/*
 * Holds name and callback pairs in one function-local list, searched by name on registration and
 * walked front to back on release, which removes nothing.
 */
#include "engine/render/render_caches.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
struct Entry {
    std::string name;
    std::function<void()> release;
};
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}
}  // namespace

void RenderCaches::add(const std::string& name, std::function<void()> release) {
    for (Entry& e : entries())
        if (e.name == name) {
            // The entry keeps its original place in the release order.
            e.release = std::move(release);
            return;
        }
    entries().push_back({name, std::move(release)});
}

void RenderCaches::release_all() {
    for (Entry& e : entries())
        if (e.release) e.release();
}

int RenderCaches::count() { return static_cast<int>(entries().size()); }

}  // namespace engine
