#pragma once
// ChoicePanel is a modal list of options with a cancel button: a title, an
// optional body text and one two-line button per option. `ask` shows it,
// waits until one is pressed and answers the option's index, or -1 for the
// cancel button. The town visit asks its quest board with a private one,
// the forest its traveller's quest.
//
// It lies on layer 18 over a veil that takes every pointer, hidden between
// questions. One question at a time (asserted). The question's flow lives
// in the caller's task: when the caller is destroyed mid-question the panel
// hides itself; when the panel is freed first, the caller is never resumed
// (its answer event died with the panel) and unwinds when its own owner goes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/canvas_layer.h"

namespace engine {
class Button;
class Control;
class Label;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace varendali {

class TwoLineButton;

class ChoicePanel : public engine::CanvasLayer {
public:
    using Color = engine::Color;

    // One option: its heading, the line under it ("" for none), an optional
    // glyph (a GlyphIcon kind) and whether it may be pressed.
    struct Option {
        std::string title;
        std::string detail;
        std::optional<std::int64_t> icon;
        bool enabled = true;
    };

    static constexpr const char* NODE_NAME = "ChoicePanel";
    static constexpr int LAYER = 18;
    static constexpr float PANEL_WIDTH = 1120;
    static constexpr engine::Vec2 OPTION_SIZE{1060, 86};
    static constexpr engine::Vec2 CANCEL_SIZE{220, 62};
    static constexpr float SPACING = 12;
    static constexpr float OPTION_SPACING = 8;
    // The panel keeps this much room to a narrower window's edges.
    static constexpr float WINDOW_MARGIN = 24;
    static constexpr Color VEIL_COLOUR = Color{0.02f, 0.02f, 0.03f, 0.6f};

    explicit ChoicePanel(std::string name = NODE_NAME);
    ~ChoicePanel() override;

    // The index pressed, counted from 0 in the order given, or -1 for cancel.
    [[nodiscard]] engine::Task<std::int64_t> ask(std::string title, std::string body, std::vector<Option> options,
                                                 std::string cancel_label);
    bool is_asking() const { return _asking; }

    engine::Label& title() const { return *_title; }
    engine::Label& body() const { return *_body; }
    int option_count() const { return static_cast<int>(_options.size()); }
    TwoLineButton& option(int index) const { return *_options.at(static_cast<std::size_t>(index)); }
    engine::Button* cancel_button() const { return _cancel.get(); }
    engine::PanelContainer& panel() const { return *_panel; }

protected:
    void _ready() override;

private:
    void clear_question();
    void fit_panel(engine::Vec2 viewport);
    void answer(std::int64_t index);
    engine::Task<void> focus_next_frame();

    engine::Weak<engine::PanelContainer> _panel;
    engine::Weak<engine::Label> _title;
    engine::Weak<engine::Label> _body;
    engine::Weak<engine::VBoxContainer> _option_column;
    engine::Weak<engine::Control> _footer;
    std::vector<engine::Weak<TwoLineButton>> _options;
    engine::Weak<engine::Button> _cancel;
    bool _asking = false;
    float _width = PANEL_WIDTH;
    engine::ScopedConnection _viewport_connection;
    engine::Signal<std::int64_t> _answered;
};

}  // namespace varendali
