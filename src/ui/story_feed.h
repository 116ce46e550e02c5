#pragma once
// StoryFeed is the board HUD's story drawer content: the last lines of the
// match's story, newest at the bottom, each coloured by the tag in its
// leading brackets ("[Coins] ...") and fading with age.
//
// A line's text is shown as written (names in it came from outside and are
// never read as markup). The feed keeps its labels and reuses them: pushing
// a line moves the texts along instead of building new controls.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/v_box_container.h"

namespace engine {
class Label;
}

namespace varendali {

class StoryFeed : public engine::VBoxContainer {
public:
    using Color = engine::Color;

    static constexpr int STORY_LINES = 7;
    static constexpr float STORY_FADE = 0.45f;
    static constexpr int LINE_SIZE = 18;
    static constexpr Color DEFAULT_COLOUR = Color::rgb8(0xd8, 0xc8, 0xa8);

    struct TagColour {
        std::string_view tag;
        Color colour;
    };
    static constexpr std::array<TagColour, 8> STORY_COLOURS = {{
        {"PvP", Color::rgb8(0xe0, 0x8a, 0x8a)},
        {"Battle", Color::rgb8(0xe0, 0x8a, 0x8a)},
        {"Level", Color::rgb8(0xff, 0xd9, 0x8a)},
        {"Coins", Color::rgb8(0xe8, 0xc4, 0x6a)},
        {"Heal", Color::rgb8(0x9f, 0xd8, 0xa8)},
        {"Job", Color::rgb8(0x9e, 0xc9, 0xe8)},
        {"Shop", Color::rgb8(0x9e, 0xc9, 0xe8)},
        {"Truce", Color::rgb8(0xc2, 0xab, 0x86)},
    }};

    // A story line split into its tag (empty for none) and the body shown.
    struct Parsed {
        std::string tag;
        std::string body;
    };
    static Parsed parse(std::string_view text);
    static Color colour_for(std::string_view tag);
    // Opacity of the line of age `age` (0 = newest) among `count` lines.
    static float opacity_for(int age, int count);

    StoryFeed();

    // Adds a line at the bottom (an empty body adds nothing); false when nothing was added.
    bool push(std::string_view text);
    void clear();
    int line_count() const { return static_cast<int>(_lines.size()); }
    // Shows only the newest `limit` lines (all kept lines stay kept), so the
    // drawer can stay in free water on a small board.
    void set_line_limit(int limit);
    int line_limit() const { return _limit; }
    int shown_count() const { return std::min(line_count(), _limit); }
    // The shown lines' labels, oldest first.
    const engine::Label& line(int index) const;

private:
    struct Line {
        std::string body;
        Color colour;
    };
    void refresh();

    std::vector<Line> _lines;
    int _limit = STORY_LINES;
    std::vector<engine::Label*> _labels;  // children, STORY_LINES of them
};

}  // namespace varendali
