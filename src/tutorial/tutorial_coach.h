#pragma once
// TutorialCoach: the overlay (stacking layer 40) that teaches one step at a
// time. Every frame it finds the first step, in the tutorial's order, that
// is still wanted and whose target is on screen, draws a pulsing ring round
// the target with an arrow from a hint bubble, and offers Skip. Screens
// register their steps' targets with `watch`.
//
// Lifetime: it starts hidden and listens to the tutorial's `changed` while
// it is in a tree. It keeps running while the tree is paused, and whenever
// it stops showing a step, for whatever reason (the step is done, its
// target left the screen, the coach was hidden or left the tree), it clears
// the tutorial's `showing` if that was its step, so the game's clocks are
// never left held.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/canvas_layer.h"

namespace engine {
class Button;
class Canvas;
class DrawControl;
class Label;
class PanelContainer;
}  // namespace engine

namespace varendali {

class TutorialCoach : public engine::CanvasLayer {
public:
    static constexpr int LAYER = 40;
    static constexpr float RING_PAD = 10;
    static constexpr double PULSE_SPEED = 3.2;
    static constexpr float BUBBLE_WIDTH = 460;
    static constexpr float BUBBLE_GAP = 22;
    static constexpr float SCREEN_MARGIN = 16;
    static constexpr float HINT_WIDTH = 420;
    static constexpr int HINT_SIZE = 24;
    static constexpr int SKIP_SIZE = 18;
    static constexpr float ARROW_BACK = 6;   // the line starts this far beyond the bubble
    static constexpr float ARROW_SHORT = 8;  // and ends this far short of the ring
    static constexpr float ARROW_HEAD = 16;
    static constexpr float ARROW_HALF_BASE = 12;
    static constexpr float RING_PULSE_MAX = 7;  // the ring's widest reach beyond RING_PAD

    // A rectangle in screen coordinates; empty when nothing is on screen.
    using RectFunction = std::function<engine::Rect2()>;

    // Where the bubble goes and where its arrow starts.
    struct Placement {
        engine::Rect2 bubble;
        engine::Vec2 arrow_start;
    };
    // The ring and arrow as drawn at a moment of the pulse.
    struct RingShape {
        engine::Rect2 box;
        bool has_arrow = false;
        engine::Vec2 line_from, line_to;
        std::array<engine::Vec2, 3> head{};
    };

    TutorialCoach();
    ~TutorialCoach() override;

    // Registers (or replaces) a step's target, and its keep-clear area when given.
    void watch(std::string step, RectFunction target, RectFunction keep_clear = {});
    // What the bubble keeps clear of in every step (the player's token), in
    // the targets' coordinates; empty when there is nothing.
    void avoid(RectFunction area) { _avoid = std::move(area); }

    // The step shown now, "" when hidden.
    const std::string& current_step() const { return _current; }
    const engine::Rect2& ring_target() const { return _target; }
    engine::PanelContainer& bubble() { return *_bubble; }
    engine::Label& hint() { return *_hint; }
    engine::Button& skip_button() { return *_skip; }
    engine::DrawControl& ring() { return *_ring; }
    engine::Vec2 arrow_start() const { return _arrow_start; }
    // How often the bubble has been laid out and placed (tests check that a
    // still target costs no layout).
    int placements() const { return _placements; }

    // The bubble never covers the ring round its target, the keep-clear
    // area (a dialog, title and all) or `avoid`: the first place in order of
    // preference that clears them all, else the one that covers least.
    static Placement place(engine::Rect2 target, engine::Rect2 keep_clear, engine::Vec2 screen,
                           engine::Vec2 bubble_size, engine::Rect2 avoid = {});
    // No arrow when its start lies in the ring's box, or so close to it that
    // the line would run backwards.
    static RingShape ring_shape(engine::Rect2 target, engine::Vec2 arrow_start, double clock);

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double delta) override;

private:
    void look();
    void show(const std::string& step, engine::Rect2 target);
    void hide();
    void on_changed();
    void draw_ring(engine::Canvas& canvas);

    std::map<std::string, RectFunction, std::less<>> _targets;
    std::map<std::string, RectFunction, std::less<>> _keep_clear;
    std::string _current;
    engine::Rect2 _target;
    RectFunction _avoid;
    engine::Rect2 _keep;   // the keep-clear area the bubble was placed by
    engine::Rect2 _shun;   // and the area it avoided
    engine::Vec2 _screen;  // and the screen size
    engine::Vec2 _arrow_start;
    int _placements = 0;
    double _clock = 0;
    engine::DrawControl* _ring = nullptr;
    engine::PanelContainer* _bubble = nullptr;
    engine::Label* _hint = nullptr;
    engine::Button* _skip = nullptr;
    engine::ScopedConnection _changed;
};

}  // namespace varendali
