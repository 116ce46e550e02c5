#pragma once
// The one GL context of a render test process: made on first use, never
// torn down (see engine/render/gl_context.h). Tests skip when GL is missing.

#include <gtest/gtest.h>

#include "engine/render/gl_context.h"

namespace testing_support {

inline bool gl_available() {
    static const bool ok = engine::GlContext::ensure_headless();
    return ok;
}

}  // namespace testing_support

#define REQUIRE_GL()                                                          \
    do {                                                                      \
        if (!testing_support::gl_available()) GTEST_SKIP() << "no OpenGL ES"; \
    } while (0)
