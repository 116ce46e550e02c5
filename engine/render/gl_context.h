#pragma once
// GlContext: the one OpenGL ES 3.0 context of the process, made through
// SDL on a window (the game's) or on a hidden window (tests and tools,
// with SDL_VIDEODRIVER=offscreen this needs no display).
//
// Lifetime rule: the context lives until the process ends. Mesa's drivers
// are unloaded when SDL quits and their allocations would then show as
// leaks from an unknown module, so the context is never torn down; textures
// and buffers freed after shutdown simply skip their GL calls (`alive`).

#include <string>

struct SDL_Window;

namespace engine {

class GlContext {
public:
    // Makes the context for `window` (once); false with the reason logged.
    static bool create_for(SDL_Window* window, bool vsync);
    // A context on a hidden window, made on first use; false when GL is
    // unavailable. Tests and tools call this.
    static bool ensure_headless();
    static bool alive();
    // The window the context draws to (hidden for headless use).
    static SDL_Window* window();
    static const std::string& renderer_name();

    // Sets the SDL GL attributes for an ES 3.0 context (before the window is made).
    static void set_attributes();
};

}  // namespace engine
