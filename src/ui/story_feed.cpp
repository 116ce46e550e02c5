/*
 * Keeps the latest story lines and shows them in a fixed set of labels. push() parses a raw line,
 * stores its body with the tag's colour and drops the oldest beyond STORY_LINES; refresh() then
 * rewrites the labels from _lines, so it must follow any change to the lines or the limit.
 */
#include "ui/story_feed.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "ui/varendali_theme.h"

namespace varendali {

namespace {

std::string_view trimmed(std::string_view text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

// "[Coins] Won 5 (node 12)" gives the tag "Coins" and the body "Won 5". A bracket that is never
// closed stays part of the body, and text without a tag is not trimmed.
StoryFeed::Parsed StoryFeed::parse(std::string_view text) {
    Parsed out;
    std::string_view body = text;
    if (!text.empty() && text.front() == '[') {
        std::size_t close = text.find(']', 1);
        if (close != std::string_view::npos) {
            out.tag = std::string(text.substr(1, close - 1));
            body = trimmed(text.substr(close + 1));
        }
    }
    // "(node 12)" at the end is for the log, not the feed.
    static constexpr std::string_view NODE_NOTE = " (node ";
    if (!body.empty() && body.back() == ')') {
        std::size_t note = body.find(NODE_NOTE, 1);
        if (note != std::string_view::npos) body = body.substr(0, note);
    }
    out.body = std::string(body);
    return out;
}

// Matches the exact spelling, case included; an empty or unknown tag gets the default colour.
StoryFeed::Color StoryFeed::colour_for(std::string_view tag) {
    for (const TagColour& entry : STORY_COLOURS)
        if (entry.tag == tag) return entry.colour;
    return DEFAULT_COLOUR;
}

float StoryFeed::opacity_for(int age, int count) {
    // With 7 lines the newest has 1.0 and the oldest, age 6, has 0.55. The max avoids dividing by
    // zero for a single line.
    return 1.0f - static_cast<float>(age) * STORY_FADE / static_cast<float>(std::max(count - 1, 1));
}

StoryFeed::StoryFeed() : VBoxContainer("StoryFeed") {
    set_mouse_filter(MouseFilter::IGNORE);
    add_theme_constant_override("separation", 4);
    for (int i = 0; i < STORY_LINES; ++i) {
        auto label = VarendaliTheme::text_label("", LINE_SIZE, DEFAULT_COLOUR);
        label->set_name("Line" + std::to_string(i));
        label->set_autowrap(engine::Label::Autowrap::WORD_SMART);
        label->hide();
        // The raw pointer is taken before the label is moved into the container.
        _labels.push_back(label.get());
        add_child(std::move(label));
    }
}

bool StoryFeed::push(std::string_view text) {
    if (text.empty()) return false;
    Parsed parsed = parse(text);
    if (parsed.body.empty()) return false;
    _lines.push_back({std::move(parsed.body), colour_for(parsed.tag)});
    while (static_cast<int>(_lines.size()) > STORY_LINES) _lines.erase(_lines.begin());
    refresh();
    return true;
}

void StoryFeed::clear() {
    _lines.clear();
    refresh();
}

// at() throws for an index outside the STORY_LINES labels; one past shown_count() returns a hidden
// label.
const engine::Label& StoryFeed::line(int index) const { return *_labels.at(static_cast<std::size_t>(index)); }

void StoryFeed::set_line_limit(int limit) {
    limit = std::clamp(limit, 0, STORY_LINES);
    if (limit == _limit) return;
    _limit = limit;
    refresh();
}

void StoryFeed::refresh() {
    const int count = shown_count();
    const int first = line_count() - count;
    for (int i = 0; i < STORY_LINES; ++i) {
        engine::Label& label = *_labels[static_cast<std::size_t>(i)];
        if (i >= count) {
            label.hide();
            continue;
        }
        const Line& line = _lines[static_cast<std::size_t>(first + i)];
        label.set_text(line.body);
        label.add_theme_color_override("font_color", line.colour);
        label.set_modulate({1, 1, 1, opacity_for(count - 1 - i, count)});
        label.show();
    }
}

}  // namespace varendali
