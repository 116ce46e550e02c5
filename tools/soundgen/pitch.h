#pragma once
// Note names to frequencies ("A4" is 440 Hz, "C#5", "Bb3"), for recipes
// written as music rather than numbers.

#include <cmath>
#include <string_view>

namespace soundgen {

// MIDI-style note number: "C4" is 60. -1 when the name is not a note.
inline int note_number(std::string_view name) {
    static constexpr int OFFSETS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return -1;
    int n = OFFSETS[name[0] - 'A'];
    std::size_t at = 1;
    if (at < name.size() && name[at] == '#')
        n += 1, ++at;
    else if (at < name.size() && name[at] == 'b')
        n -= 1, ++at;
    bool negative = at < name.size() && name[at] == '-';
    if (negative) ++at;
    if (at >= name.size()) return -1;
    int octave = 0;
    for (; at < name.size(); ++at) {
        if (name[at] < '0' || name[at] > '9') return -1;
        octave = octave * 10 + (name[at] - '0');
    }
    if (negative) octave = -octave;
    return (octave + 1) * 12 + n;
}

inline double midi_hz(double number) { return 440.0 * std::pow(2.0, (number - 69.0) / 12.0); }

inline double hz(std::string_view name) { return midi_hz(note_number(name)); }

}  // namespace soundgen
