#pragma once
// HeroDisplay shows one character large: its 3D figure rendered live in an
// off-screen view of its own, playing its idle clip and turning gently from
// side to side, with a camera that fits itself to the figure; else a short
// frame sequence played back and forth; else a flat fill in a tint the
// caller gives. The lobby shows the selected hero with it, the skin panel
// its preview, the town visit the visitor and the keeper.
//
// Modes: FIGURE (a view and a figure), FRAMES (one or more frames), TINT
// (no frame: the fill shows), or EMPTY when a figure could not be made.
// Each `show_*` call leaves the previous mode completely: the old view is
// freed at the end of the frame, frames are dropped, the tint hidden.
//
// The camera fit is a flow over the view's next three drawn frames, owned
// by the display; a newer call replaces the view, and the old fit then finds
// its view gone and stops. Frame timings come from one shared file, read
// once per run.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/ui/texture_rect.h"

namespace engine {
class AnimationPlayer;
class Camera3D;
class ColorRect;
class Node3D;
class Texture;
class View3D;
}  // namespace engine

namespace varendali {

class HeroDisplay : public engine::TextureRect {
public:
    struct PixelSize {
        int width, height;
    };
    enum class Mode { EMPTY, FIGURE, FRAMES, TINT };

    static constexpr const char* FRAME_DIR = "assets/heroes/";
    static constexpr int FRAME_COUNT = 24;
    static constexpr const char* TIMING_PATH = "assets/heroes/idle_timing.json";
    static constexpr double FRAME_SECONDS = 0.09;
    static constexpr double MIN_CLIP_SECONDS = 0.9;
    static constexpr double MAX_CLIP_SECONDS = 4.5;
    static constexpr PixelSize VIEW_SIZE{440, 600};
    static constexpr PixelSize HALF_BODY_VIEW{560, 560};
    static constexpr float CAMERA_FOV = 34.0f;
    static constexpr engine::Vec3 CAMERA_FROM{0.62f, 1.72f, 3.15f};
    static constexpr engine::Vec3 CAMERA_TARGET{0.0f, 0.92f, 0.0f};
    static constexpr engine::Vec3 HALF_BODY_FROM{0.16f, 1.53f, 2.24f};
    static constexpr engine::Vec3 HALF_BODY_TARGET{0.0f, 1.22f, 0.0f};
    static constexpr double TURNTABLE_DEGREES = 13.0;
    static constexpr double TURNTABLE_SPEED = 0.5;
    static constexpr double TALKING_TURNTABLE_DEGREES = 5.0;
    static constexpr double FIT_HEIGHT = 0.86;
    static constexpr int FIT_PASSES = 3;

    HeroDisplay();
    ~HeroDisplay() override;

    // Shows the id's figure when the catalog has one, else its hero frames
    // (or the tint). Procedural figures are always framed whole.
    void show_character(std::string_view model_id, engine::Color fallback_tint, bool half_body = false,
                        double face_turn = 0, bool walking_idle = false);
    // Shows the frames "<folder><prefix>_00.png" ... of `count`, or the tint when none exists.
    void show_frames(std::string_view folder, std::string_view prefix, int count, engine::Color fallback_tint);

    Mode mode() const;
    engine::View3D* view() const { return _view.get(); }
    engine::Node3D* figure() const { return _figure.get(); }
    engine::AnimationPlayer* player() const { return _player.get(); }
    engine::ColorRect* tint_fill() const { return _tint.get(); }
    int frame_index() const { return _frame; }
    std::size_t frame_count() const { return _frames.size(); }
    double frame_seconds() const { return _frame_seconds; }
    double base_turn() const { return _base_turn; }
    double turn_amplitude() const { return _amplitude; }

    // Seconds per frame for a sequence of `count` frames of `prefix`, from the timing file.
    static double time_per_frame(std::string_view prefix, int count);
    // Forgets the timings read (tests).
    static void reset_timings();

protected:
    void _enter_tree() override;
    void _process(double delta) override;

private:
    engine::Task<void> fit_camera(engine::Weak<engine::View3D> view, engine::Weak<engine::Camera3D> camera,
                                  bool half_body);
    void drop_view();
    void drop_frames();
    void ensure_tint();
    void build_stage(engine::View3D& view, bool half_body);
    void step_frame();

    engine::Weak<engine::View3D> _view;
    engine::Weak<engine::Node3D> _figure;
    engine::Weak<engine::AnimationPlayer> _player;
    engine::Weak<engine::ColorRect> _tint;
    std::vector<std::shared_ptr<engine::Texture>> _frames;
    int _frame = 0;
    int _step = 1;
    double _since_change = 0;
    double _frame_seconds = FRAME_SECONDS;
    double _turn_clock = 0;
    double _base_turn = 0;
    double _amplitude = 0;
};

}  // namespace varendali
