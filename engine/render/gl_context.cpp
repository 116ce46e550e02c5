/*
 * Makes and keeps the process's single OpenGL ES context, on a given window or on a hidden one.
 * Both ways end in create_for, which fills the shared state once; after that the context is never
 * replaced or destroyed. The attributes must be set before the window is created, which
 * ensure_headless does itself and a caller of create_for must do.
 */
#include "engine/render/gl_context.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

namespace {
struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string renderer;
};
// The process's one context; never destroyed (see the header).
State& state() {
    static State* s = new State();
    return *s;
}
}  // namespace

void GlContext::set_attributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

bool GlContext::create_for(SDL_Window* window, bool vsync) {
    State& s = state();
    // Calling again with the same window succeeds but leaves vsync as it was; a different window
    // is refused.
    if (s.context) return s.window == window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        log::error("render", std::string("no OpenGL ES 3.0 context: ") + SDL_GetError());
        return false;
    }
    s.window = window;
    s.context = context;
    SDL_GL_MakeCurrent(window, context);
    // Interval -1 asks for adaptive vsync, which shows a late frame at once instead of waiting;
    // where that is unsupported, plain vsync is used.
    if (vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!vsync) SDL_GL_SetSwapInterval(0);
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    s.renderer = name ? name : "unknown";
    return true;
}

bool GlContext::ensure_headless() {
    // An existing context will do, even one made on a visible window.
    if (state().context) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error("render", std::string("no video: ") + SDL_GetError());
        return false;
    }
    set_attributes();
    SDL_Window* window = SDL_CreateWindow("headless", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        log::error("render", std::string("no hidden window: ") + SDL_GetError());
        return false;
    }
    return create_for(window, false);
}

bool GlContext::alive() { return state().context != nullptr; }
SDL_Window* GlContext::window() { return state().window; }
const std::string& GlContext::renderer_name() { return state().renderer; }

}  // namespace engine
