#pragma once
// SpeechLine is one line a fighter says in battle (an opening taunt or a cry
// on defeat); an empty line means the fighter says nothing.

#include <string>

namespace varendali {

struct SpeechLine {
    std::string say;

    bool empty() const { return say.empty(); }
    bool operator==(const SpeechLine&) const = default;
};

}  // namespace varendali
