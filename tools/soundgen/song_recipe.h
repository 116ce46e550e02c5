#pragma once
// SongRecipe: a loopable piece written as a small score. A song is a list
// of parts played in order and then from the top again; each part has a
// chord per bar ("D | G | Em A | D": a bar with two chords splits in
// halves), a melody line and the groove that accompanies it.
//
// Melody lines hold one token per step ("A4", "F#5", "Bb3"; "." holds the
// note before, "-" is silence; "|" between bars is only for reading).
// Groove lines hold 16 steps a bar, one character each:
//   drums:  X accent, x hit, o ghost, . nothing
//   bass:   R root, 3 third, 5 fifth, 7 seventh, 8 octave, L fifth below,
//           . hold, - silence
//   comp:   x the whole chord, o the chord softly, 1-4 one chord tone from
//           the bottom (an arpeggio), . hold, - silence

#include <string>
#include <vector>

namespace soundgen {

enum class Voice { MALLET, BELL, PLUCK, FLUTE, STEEL, CHIP, BRASS, PAD, BASS };

struct Groove {
    std::string kick, snare, hat, shaker, drum_low, drum_high;
    std::string bass;
    std::string comp;
};

struct SongPart {
    std::string name;
    std::string chords;
    std::string melody;   // empty: no lead in this part
    std::string counter;  // empty: no counter-melody
    int groove = 0;       // index into the song's grooves
    bool pad = true;      // sustained chords under the part
    bool gong = false;    // a gong on the part's first beat
};

struct Track {
    Voice voice;
    double level;
    double reverb;  // send to the room
};

struct SongRecipe {
    std::string name;  // file name without ".ogg"
    double bpm = 110;
    int melody_steps = 8;  // melody tokens per bar
    double swing = 0.0;    // delay of every second 16th, in steps
    Track lead{Voice::FLUTE, 0.5, 0.3};
    Track counter{Voice::BELL, 0.25, 0.4};
    Track comp{Voice::PLUCK, 0.3, 0.25};
    Track pad{Voice::PAD, 0.12, 0.3};
    Track bass{Voice::BASS, 0.5, 0.0};
    double drums = 0.5;
    double room = 0.55;
    std::vector<Groove> grooves;
    std::vector<SongPart> parts;
    std::vector<std::string> order;  // part names as played
};

std::vector<SongRecipe> song_recipes();

}  // namespace soundgen
