#pragma once
// Clipboard: the system clipboard's text, through SDL. Before SDL's video
// is up (tests, headless tools) it keeps the text in the process instead,
// so copying and pasting still round-trip; `reset` empties that for tests.

#include <string>

namespace engine {

class Clipboard {
public:
    Clipboard() = delete;

    static void set_text(const std::string& text);
    // The clipboard's text, "" when it holds none.
    static std::string text();
    static void reset();
};

}  // namespace engine
