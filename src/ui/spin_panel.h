#pragma once
// SpinPanel is the lobby's prize wheel screen: the wheel beside a column
// with the three spin buttons (free, advertisement, diamonds), the result
// of the last spin and the list of prize chances. The rules (what may be
// spun, what is won and paid) are SpinWheel's; this screen only chooses
// how a spin is paid, runs the wheel and shows the result.
//
// States: hidden; open and idle (buttons by availability); spinning (every
// button disabled, back ignored, a record pending until the wheel stops);
// landed (the result shown, idle again). Availability is worked out anew at
// every refresh: after opening, after starting a spin and after landing.
//
// An advertisement's reward arrives later, from the ad service; its
// callback holds the screen weakly, so a screen hidden meanwhile still
// spins once and a freed one is never touched. A prize is paid and saved
// by the rules before the wheel turns, so closing the game mid-spin loses
// nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/spin_wheel.h"
#include "engine/core/rng.h"
#include "ui/lobby_panel.h"

namespace engine {
class Label;
class PanelContainer;
class TextureRect;
}  // namespace engine

namespace varendali {

class GaugeBar;
class RewardIcon;
class SpinButton;
class WheelView;

class SpinPanel : public LobbyPanel {
public:
    static constexpr const char* NODE_NAME = "SpinPanel";
    static constexpr float EDGE = 30;
    static constexpr float SIDE_WIDTH = 540;
    static constexpr float RESULT_HEIGHT = 104;
    static constexpr const char* HEAD_PATH = "assets/portraits/heads/%s.png";
    static constexpr float VEIL_OPACITY = 0.88f;
    static constexpr engine::Color RATE_TOP = engine::Color::rgb8(0xf0, 0xc9, 0x77);
    static constexpr engine::Color RATE_BOTTOM = engine::Color::rgb8(0xa9, 0x71, 0x2a);

    SpinPanel();
    ~SpinPanel() override;

    // Rolls the day over, shows the screen without a result and refreshes.
    void open();
    // What a press of that source's spin button does.
    void spin_with(SpinWheel::Source source);

    // The name of a prize, for the result and the rate list.
    static std::string prize_name(const SpinWheel::SpinReward& prize);
    // The head picture of a character, or "" when the id may not name one.
    static std::string head_path(const std::string& character);

    // --- what the screen shows (tests) --------------------------------------------
    SpinButton& spin_button(SpinWheel::Source source) const;
    WheelView& wheel() const { return *_wheel; }
    engine::Label& coin_count() const { return *_coins; }
    engine::Label& diamond_count() const { return *_diamonds; }
    engine::PanelContainer& result_panel() const { return *_result; }
    engine::Label& result_name() const { return *_result_name; }
    RewardIcon& result_picture() const { return *_result_icon; }
    engine::TextureRect& result_head() const { return *_result_head; }
    int rate_row_count() const;
    // The percent text and the gauge of a rate row.
    GaugeBar* rate_gauge(int row) const;
    std::string rate_name(int row) const;
    const std::optional<SpinWheel::SpinReward>& pending() const { return _pending; }
    engine::Rng& rng() { return _rng; }

protected:
    void _ready() override;

private:
    void build_body();
    void build_side(engine::Control& side);
    void refresh();
    void refresh_buttons();
    void refresh_rates();
    void run_spin(SpinWheel::Source source);
    void on_landed();
    void show_result(const SpinWheel::SpinReward& prize);
    void close();
    void fit_side(engine::Vec2 viewport);

    engine::Rng _rng;
    std::optional<SpinWheel::SpinReward> _pending;
    // A spin paid while the wheel still turned (an ad reward coming late).
    std::optional<SpinWheel::SpinReward> _queued;

    engine::Weak<engine::Label> _coins;
    engine::Weak<engine::Label> _diamonds;
    engine::Weak<WheelView> _wheel;
    engine::Weak<engine::Control> _side;
    std::array<engine::Weak<SpinButton>, 3> _buttons;
    engine::Weak<engine::PanelContainer> _result;
    engine::Weak<RewardIcon> _result_icon;
    engine::Weak<engine::TextureRect> _result_head;
    engine::Weak<engine::Label> _result_name;
    engine::Weak<engine::Control> _rates;
    engine::ScopedConnection _viewport_connection;
};

}  // namespace varendali
