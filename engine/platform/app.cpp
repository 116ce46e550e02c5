/*
 * Runs the main loop around one SDL window. `parse_args` turns the command line into options,
 * `init` brings up SDL, the window, the GL context and the canvas in that order, and `run` repeats
 * `frame` until it returns false. Within a frame, input reaches the tree first, then the tree
 * steps, the canvas is drawn if its signature changed, the buffers swap and the scene walk takes
 * its timing. The loop ends in one place, on the tree's quit request or the frame count.
 */
#include "engine/platform/app.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_caches.h"
#include "engine/render/render_target.h"
#include "engine/ui/gui.h"

namespace engine {

namespace {
// The handler only sets this flag, since little else is allowed inside a signal handler;
// `poll_events` turns it into a quit on the main loop.
volatile std::sig_atomic_t g_stop_signal = 0;
extern "C" void on_stop_signal(int) { g_stop_signal = 1; }

double seconds_now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Keeps empty names so that `parse_args` can refuse them: "A,,B" gives "A", "", "B", and "A,"
// gives "A", "". The `<=` lets the loop run once more for the empty name after a trailing comma.
std::vector<std::string> split_names(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        names.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

std::optional<int> parse_int(const char* text) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    // An empty text must be tested by itself, because strtol leaves `end` on its terminator and
    // gives 0. Trailing characters fail through `*end`, and a number too big for long is clamped
    // by strtol to a value above the limit, so it fails too.
    if (!text[0] || *end || v < 0 || v > 1000000000) return std::nullopt;
    return static_cast<int>(v);
}
}  // namespace

std::optional<AppOptions> App::parse_args(int argc, char** argv, AppOptions options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option given last without its value matches no branch below and is reported as an
        // unknown argument.
        bool has_value = i + 1 < argc;
        if (arg == "--frames" && has_value) {
            auto n = parse_int(argv[++i]);
            if (!n || *n == 0) {
                log::error("app", "--frames needs a positive whole number");
                return std::nullopt;
            }
            options.frames = *n;
        } else if (arg == "--scenes" && has_value) {
            options.scenes = split_names(argv[++i]);
            for (const std::string& name : options.scenes) {
                if (name.empty()) {
                    log::error("app", "--scenes needs scene names separated by commas");
                    return std::nullopt;
                }
            }
        } else if (arg == "--screenshot" && has_value) {
            options.screenshot = argv[++i];
        } else if (arg == "--size" && has_value) {
            std::string v = argv[++i];
            auto x = v.find('x');
            // "1408x768" splits into 1408 and 768. In "1408x768x2" the second part is "768x2",
            // which `parse_int` refuses.
            auto w = x == std::string::npos ? std::nullopt : parse_int(v.substr(0, x).c_str());
            auto h = x == std::string::npos ? std::nullopt : parse_int(v.substr(x + 1).c_str());
            if (!w || !h || *w < 16 || *h < 16 || *w > 8192 || *h > 8192) {
                log::error("app", "--size needs WIDTHxHEIGHT, such as 1408x768");
                return std::nullopt;
            }
            options.width = *w;
            options.height = *h;
        } else {
            log::error("app", "unknown argument: " + arg);
            return std::nullopt;
        }
    }
    // A screenshot alone still needs a few frames for layout and first draws to settle.
    if (!options.screenshot.empty() && options.frames < 0) options.frames = 3;
    return options;
}

// The walk's clock starts here, so the first scene's time includes `init`.
App::App(AppOptions options) : _options(std::move(options)), _walk_started(seconds_now()) {}

App::~App() {
    // Caches of GPU resources let go while the context is surely still usable.
    RenderCaches::release_all();
}

bool App::init() {
    // The hints come before SDL_Init so that they apply from the start. The first keeps SDL from
    // installing its own SIGINT and SIGTERM handlers; the next two stop one press from arriving as
    // both a touch and a mouse event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error("app", std::string("SDL video did not start: ") + SDL_GetError());
        return false;
    }
    std::signal(SIGINT, on_stop_signal);
    std::signal(SIGTERM, on_stop_signal);
    // SDL reads the GL attributes when it creates the window, so they must be set before that.
    GlContext::set_attributes();
    const char* driver = SDL_GetCurrentVideoDriver();
    bool offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_options.hidden || offscreen) flags |= SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.width,
                               _options.height, flags);
    if (!_window) {
        log::error("app", std::string("no window: ") + SDL_GetError());
        return false;
    }
    if (!GlContext::create_for(_window, _options.vsync)) return false;
    _canvas = std::make_unique<GlCanvas>();
    SDL_StartTextInput();
    update_sizes();
    // `update_sizes` stays silent about the first size it stores, so listeners hear it once, from
    // here.
    _resized.emit(_viewport);
    return true;
}

void App::update_sizes() {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GL_GetDrawableSize(_window, &dw, &dh);
    if (dw <= 0 || dh <= 0) dw = ww, dh = wh;
    // Passed on before the early return below, because the window's size can change while the
    // drawable's stays the same, and pointer positions depend on both.
    _input.set_sizes({static_cast<float>(ww), static_cast<float>(wh)},
                     {static_cast<float>(dw), static_cast<float>(dh)});
    Vec2 size{static_cast<float>(dw), static_cast<float>(dh)};
    if (size == _viewport) return;
    bool first = _viewport == Vec2{};
    _viewport = size;
    // Top-level controls anchor to the window.
    Gui::of(_tree).set_window_size(_viewport);
    if (!first) _resized.emit(_viewport);
}

void App::poll_events() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            _tree.quit(0);
            continue;
        }
        // SDL may report one resize with both events; the second finds the size unchanged and
        // emits nothing.
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            update_sizes();
            continue;
        }
        // The system may have lost what the window showed.
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
             e.window.event == SDL_WINDOWEVENT_RESTORED)) {
            _redraw_due = true;
            continue;
        }
        // One SDL event can become none, one or two input events; the vector is a member so that
        // its storage is reused.
        _events.clear();
        _input.translate(e, _events);
        for (const InputEvent& ev : _events) _tree.push_input(ev);
    }
    if (g_stop_signal) _tree.quit(0);
}

// Draws the frame unless it would look exactly like the one on screen;
// whether it drew (and so needs a swap).
bool App::draw() {
    // Emitted even when the frame is then skipped, and before the window is bound, since a
    // listener may bind a target of its own.
    _before_draw.emit();
    int w = static_cast<int>(_viewport.x), h = static_cast<int>(_viewport.y);
    if (w <= 0 || h <= 0) return false;  // minimised: nothing to draw into
    const std::uint64_t shown = _renderer.prepare(_tree.root(), _viewport);
    // The signature alone can't tell that the window's contents were lost, so `_redraw_due`
    // overrides the match.
    if (!_redraw_due && shown == _on_screen) return false;
    RenderTarget::bind_window(w, h);
    GlCanvas::clear(_options.background);
    _canvas->begin(w, h);
    _renderer.submit(*_canvas);
    _canvas->end();
    _on_screen = shown;
    _redraw_due = false;
    return true;
}

bool App::frame() {
    poll_events();
    // A quit that came in with the events skips the tree's step, but the frame is still counted
    // and may still be drawn for the screenshot.
    if (!_tree.quit_requested()) _tree.frame();
    ++_frames_done;
    // With `--frames 3`, the third call counts to 3, is the last, and returns false after its
    // drawing.
    const bool last = _tree.quit_requested() || (_options.frames > 0 && _frames_done >= _options.frames);
    // A screenshot reads the back buffer, which a swap leaves undefined.
    if (last && !_options.screenshot.empty()) _redraw_due = true;
    const bool drew = draw();
    if (last && !_options.screenshot.empty()) {
        Image shot = RenderTarget::read_window(static_cast<int>(_viewport.x), static_cast<int>(_viewport.y));
        if (shot.save_png(_options.screenshot)) log::info("app", "saved " + _options.screenshot);
    }
    // An unchanged frame is not drawn and not swapped: the window keeps
    // showing it, and an idle screen costs next to nothing.
    if (drew) SDL_GL_SwapWindow(_window);
    // Runs after the swap so that the printed time covers drawing and presenting, and before the
    // pacer so that its sleep does not count against the scene just shown.
    walk_scenes();
    if (last) {
        // Asked again rather than relying on `last`, because `walk_scenes` may have just quit with
        // code 2, which must survive a run ended by its frame count.
        _tree.quit(_tree.quit_requested() ? _tree.exit_code() : 0);
        return false;
    }
    _pacer.pace();
    return true;
}

// Times the scene just presented, from its request (the first one from the
// App's start), and asks for the next one.
void App::walk_scenes() {
    // `_walked` is both the number of scenes done and the index of the one awaited. Until that
    // scene is current, each frame returns here. The first name is not requested by this method,
    // only waited for.
    if (_walked >= _options.scenes.size() || _tree.current_scene_name() != _options.scenes[_walked]) return;
    const double now = seconds_now();
    std::printf("scene %s presented in %.2f ms\n", _options.scenes[_walked].c_str(), (now - _walk_started) * 1000);
    std::fflush(stdout);
    if (++_walked >= _options.scenes.size()) return;
    // Set before `change_scene`, so any loading done inside that call counts towards the next
    // scene.
    _walk_started = now;
    if (!_tree.change_scene(_options.scenes[_walked])) {
        log::error("app", "--scenes: no scene named " + _options.scenes[_walked]);
        _tree.quit(2);
    }
}

int App::run() {
    if (!_window && !init()) return 1;
    while (frame()) {}
    return _tree.exit_code();
}

}  // namespace engine
