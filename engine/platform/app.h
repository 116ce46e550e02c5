#pragma once
// App: the game's main loop and window. It opens a resizable landscape
// window with an OpenGL ES 3.0 context (vsync on), and each frame polls
// SDL's events into InputEvents for the scene tree, runs the tree's frame,
// draws the canvas layers and swaps.
//
// Closing the window, SIGINT and SIGTERM quit cleanly with the tree's exit
// code (0 unless the game set another). Frames are paced to `max_fps`
// where the swap does not wait for the display (see FramePacer), and a
// frame that would look exactly like the one on screen is neither drawn nor
// swapped (CanvasRenderer's signature). `--frames N` quits after N frames
// and `--screenshot path.png` saves the last frame drawn (checks use both).
//
// Lifetime: one App per process. It never shuts SDL down or destroys the
// GL context (see GlContext), so the process ends with them alive.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/sdl_input.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/gl_canvas.h"
#include "engine/scene/scene_tree.h"

struct SDL_Window;

namespace engine {

struct AppOptions {
    std::string title = "Varendali";
    int width = 1408;
    int height = 768;
    bool vsync = true;
    bool hidden = false;     // no visible window (tools; implied by SDL's offscreen driver)
    int frames = -1;         // quit after this many frames; -1 runs until closed
    std::string screenshot;  // save the last frame drawn here
    double max_fps = 60;     // frames a second at most, when the swap does not wait (0: unpaced)
    // Scenes to open one after another, each once the one before was
    // presented, printing how long each took (benchmarks time scene changes).
    std::vector<std::string> scenes;
    Color background{0, 0, 0, 1};
};

class App {
public:
    // Reads --frames N, --screenshot PATH, --size WxH and --scenes A,B over `base`;
    // nothing (with the reason logged) for a malformed or unknown argument.
    static std::optional<AppOptions> parse_args(int argc, char** argv, AppOptions base = {});

    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Opens SDL video, the window and the GL context; false (logged) when
    // any of them is unavailable.
    bool init();
    SceneTree& tree() { return _tree; }
    CanvasRenderer& renderer() { return _renderer; }
    // The drawable size in pixels.
    Vec2 viewport_size() const { return _viewport; }
    void set_background(Color color) { _options.background = color; }

    // Runs frames until quit; the exit code.
    int run();
    // One frame; false once the app is quitting.
    bool frame();

    // The drawable size changed (also told once from init).
    Sink<Vec2>& resized() { return _resized; }
    // Just before the canvas is drawn: off-screen views render here.
    Sink<>& before_draw() { return _before_draw; }

private:
    void poll_events();
    void update_sizes();
    bool draw();
    void walk_scenes();

    AppOptions _options;
    SceneTree _tree;
    CanvasRenderer _renderer;
    std::unique_ptr<GlCanvas> _canvas;
    SdlInput _input;
    std::vector<InputEvent> _events;
    SDL_Window* _window = nullptr;
    Vec2 _viewport;
    int _frames_done = 0;
    FramePacer _pacer{_options.max_fps};
    std::uint64_t _on_screen = 0;  // the signature of the frame the window shows
    bool _redraw_due = true;       // draw the next frame even if it looks unchanged
    std::size_t _walked = 0;       // scenes of `scenes` presented so far
    double _walk_started = 0;
    Signal<Vec2> _resized;
    Signal<> _before_draw;
};

}  // namespace engine
