#pragma once
// Chord: a chord symbol ("F#m", "C7", "Gsus4", "Dm/A") as pitch classes, a
// bass note, and close voicings that move as little as possible from the
// chord before.

#include <string_view>
#include <vector>

namespace soundgen {

class Chord {
public:
    // False when the symbol is not understood.
    static bool parse(std::string_view symbol, Chord& out);

    int root() const { return _root; }  // pitch class 0..11, C = 0
    int bass() const { return _bass; }
    // Semitones above the root: 0 first, then the third, fifth, ...
    const std::vector<int>& intervals() const { return _intervals; }
    // The pitch class of the third (or the second/fourth of a sus chord).
    int third() const;
    int fifth() const;
    // The seventh when the chord has one, else the octave.
    int seventh() const;

    // A close voicing with its lowest note in [low, low + 11], chosen
    // nearest to `previous` (empty: any).
    std::vector<int> voicing(int low, const std::vector<int>& previous) const;

    // The note with pitch class `pc` in [low, low + 11].
    static int place(int pc, int low);

private:
    int _root = 0;
    int _bass = 0;
    std::vector<int> _intervals;
};

}  // namespace soundgen
