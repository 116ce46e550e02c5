#pragma once
// AnimationPlayer: plays clips from its libraries on the nodes and bones
// below its root node (its parent by default), one clip at a time, in its
// `_process` (or by `advance` when driven by hand).
//
// Clip names: "lib/clip" for a clip of library "lib", the plain name for
// the default library "". The clip list (`animation_list`) runs through
// the libraries in the order they were added, each in its own order.
//
// Playing: `play` starts a clip from its beginning, unless it is the
// current one (playing or paused), which carries on. With a blend time, the values the
// clip animates start from where they stand now and reach the clip's own
// over that time. A clip that does not loop stops on its last frame and
// reports `animation_finished`; it is then no longer current. The speed
// scale multiplies every clip's speed and stays as set.
//
// Targets are looked up when a clip starts and kept as weak references;
// a track whose node or bone is missing is skipped.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/three/quat.h"

namespace engine {

class Animation;
class AnimationLibrary;
class Node3D;
class Skeleton3D;

class AnimationPlayer : public Node {
public:
    explicit AnimationPlayer(std::string name = "AnimationPlayer");
    ~AnimationPlayer() override;

    // --- libraries --------------------------------------------------------
    // Adds (or replaces) the library under `name`; "" is the default library.
    void add_animation_library(std::string name, std::shared_ptr<AnimationLibrary> library);
    bool has_animation_library(std::string_view name) const;
    std::shared_ptr<AnimationLibrary> animation_library(std::string_view name) const;
    std::vector<std::string> animation_library_names() const;
    // Every clip's full name over all libraries.
    std::vector<std::string> animation_list() const;
    bool has_animation(std::string_view name) const { return animation(name) != nullptr; }
    std::shared_ptr<Animation> animation(std::string_view name) const;

    // The path from this player to the node that track paths start from.
    const std::string& root_node() const { return _root_path; }
    void set_root_node(std::string path) { _root_path = std::move(path); }

    // --- playback -----------------------------------------------------------
    // Plays `name` (the current clip when empty) with a blend of
    // `blend_seconds` and its own speed factor; false when there is no such clip.
    bool play(std::string_view name = {}, double blend_seconds = 0.0, double custom_speed = 1.0);
    // Stops and forgets the current clip, leaving the pose where it is.
    void stop();
    // Holds the current clip where it is; `play()` resumes it.
    void pause() { _playing = false; }
    bool is_playing() const { return _playing && _current != nullptr; }
    // The clip playing or paused, "" when none.
    const std::string& current_animation() const { return _current_name; }
    double current_animation_position() const { return _position; }
    double current_animation_length() const;
    // Moves the current clip to `seconds`; with `update` the pose is applied now.
    void seek(double seconds, bool update = false);

    double speed_scale() const { return _speed_scale; }
    void set_speed_scale(double scale) { _speed_scale = scale; }

    // Advances the current clip by `delta` seconds (times the speeds) and applies it.
    void advance(double delta);

    Sink<const std::string&>& animation_finished() { return _finished; }

protected:
    void _process(double delta) override;

private:
    struct Binding {
        Weak<Node3D> node;
        Weak<Skeleton3D> skeleton;
        int bone = -1;
        bool bound = false;
        Vec3 from_vector;  // the value when the blend began
        Quat from_rotation;
    };

    void bind_tracks();
    void capture_blend_start();
    void apply();
    Node* root() const;

    std::vector<std::pair<std::string, std::shared_ptr<AnimationLibrary>>> _libraries;
    std::string _root_path = "..";
    std::shared_ptr<Animation> _current;
    std::string _current_name;
    std::vector<Binding> _bindings;
    double _position = 0;
    double _custom_speed = 1;
    double _speed_scale = 1;
    double _blend_time = 0;
    double _blend_elapsed = 0;
    bool _playing = false;
    bool _backwards = false;  // the return half of a ping-pong
    Signal<const std::string&> _finished;
};

}  // namespace engine
