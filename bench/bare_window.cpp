// The floor for the game's start: a bare SDL window with an OpenGL ES 3.0
// context, the same attributes and size as the game's, that clears, swaps
// once and exits. `--hold SECONDS` keeps it swapping that long (for the
// memory floor). Plain SDL and GL on purpose: none of the engine.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    double hold = 0;
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0) hold = std::atof(argv[2]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1408, 768,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "bare_window: no GL ES 3.0 window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(hold * 1000);
    do {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        glClearColor(0.14f, 0.06f, 0.04f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (hold > 0) SDL_Delay(16);
    } while (SDL_GetTicks64() < end);
    // Like the game, it leaves SDL and the context to the process's end.
    return 0;
}
