/*
 * Checks that release callbacks run in the order their names were first added, and that adding a
 * name again replaces its callback in place.
 */
#include "engine/render/render_caches.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(RenderCaches, ReleasingEmptiesEveryCacheInOrderAndANameRegistersOnce) {
    std::string order;
    const int before = RenderCaches::count();
    RenderCaches::add("test_a", [&] { order += "a"; });
    RenderCaches::add("test_b", [&] { order += "b"; });
    RenderCaches::add("test_a", [&] { order += "A"; });
    EXPECT_EQ(RenderCaches::count(), before + 2);
    RenderCaches::release_all();
    EXPECT_NE(order.find("Ab"), std::string::npos);
    EXPECT_EQ(order.find('a'), std::string::npos);
    // The registered lambdas refer to the local string, so they are replaced before it goes out of
    // scope.
    RenderCaches::add("test_a", nullptr);
    RenderCaches::add("test_b", nullptr);
}

}  // namespace
}  // namespace engine
