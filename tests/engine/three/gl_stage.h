#pragma once
// For the renderer's tests: the process's one GL context, and a view that
// looks straight down at the ground from above.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/gl_context.h"
#include "engine/three/camera_3d.h"
#include "engine/three/material.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/view_3d.h"

// The process keeps one GL context for its whole life (see GlContext).
#define REQUIRE_GL()                                                 \
    do {                                                             \
        static const bool gl = engine::GlContext::ensure_headless(); \
        if (!gl) GTEST_SKIP() << "no OpenGL ES here";                \
    } while (0)

namespace gl_stage {

inline std::shared_ptr<engine::Material> unshaded(engine::Color c) {
    auto m = std::make_shared<engine::Material>();
    m->albedo = c;
    m->shading = engine::Material::Shading::UNSHADED;
    return m;
}

inline std::shared_ptr<engine::Material> lit(engine::Color c) {
    auto m = std::make_shared<engine::Material>();
    m->albedo = c;
    return m;
}

// A 128 x 128 view, its camera 10 above the origin looking down, -Z up the picture.
struct TopDown {
    engine::View3D view{128, 128};
    engine::Camera3D* camera;
    TopDown() {
        camera = &view.add<engine::Camera3D>();
        camera->set_fov(40);
        camera->look_at_from_position({0, 10, 0}, {0, 0, 0}, {0, 0, -1});
        view.environment().background = engine::Environment::Background::COLOR;
        view.environment().background_color = {0, 0, 0, 1};
    }
    engine::Color at(const engine::Image& image, engine::Vec3 world) const {
        const engine::Vec2 p = camera->unproject_position(world, view.size());
        return image.get_pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

}  // namespace gl_stage
