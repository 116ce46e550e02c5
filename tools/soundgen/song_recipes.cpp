// The recipe table of the game's songs. Each loops: its last part leads
// back into its first.

#include <string>

#include "song_recipe.h"

namespace soundgen {

namespace {

// Bright and on the move: the map of the archipelago.
SongRecipe worldmap() {
    // Fields not set here keep SongRecipe's defaults, among them eight melody tokens to a bar and
    // no swing. A groove has 16 steps a bar, so each melody token covers two of them.
    SongRecipe song;
    song.name = "worldmap";
    song.bpm = 112;
    song.lead = {Voice::MALLET, 0.55, 0.28};
    song.counter = {Voice::BELL, 0.2, 0.45};
    song.comp = {Voice::PLUCK, 0.26, 0.25};
    song.pad = {Voice::PAD, 0.07, 0.35};
    song.bass = {Voice::BASS, 0.5, 0.0};
    song.drums = 0.55;
    song.room = 0.55;
    // Every field of a Groove is a string, so the compiler can't notice two swapped lines: the
    // order is kick, snare, hat, shaker, low drum, high drum, bass, comp. Parts choose a groove by
    // its position in this list, so inserting one ahead of others shifts the numbers that the
    // parts use.
    song.grooves = {
        // 0: the opening, light
        {"x.......x.......", "................", "................", "x.o.x.o.x.o.x.o.", "x.....x.........",
         "....o.......o..o", "R.......5.......", "1.2.3.4.3.2.1.2."},
        // 1: the tune
        {"x.....x...x.....", "....x.......x...", "..x...x...x...x.", "xoxoxoxoxoxoxoxo", "......x.....o...",
         "..o.....o..o..o.", "R..5..R.8..5..R.", "1.3.2.4.1.3.2.4."},
        // 2: the climb
        {"x...x...x...x...", "....x.......x.xo", "x.x.x.x.x.x.x.x.", "xoxoxoxoxoxoxoxo", "x.......x.......",
         "..o.o.....o.o.o.", "R.R.R.R.5.5.8.5.", "x..x..x.o..x..x."},
    };
    // The main tune, played again later in the song.
    const std::string main_chords = "D | A | Bm | G | D | G | Em A | D";
    // Eight bars of tune for the eight bars of main_chords. In bar seven the chord changes
    // halfway, so G5 and F#5 fall on Em, then E5 and C#5 on A. The space that ends the first
    // literal matters, since the two literals are joined as they stand.
    const std::string main_tune =
        "A4 . D5 . E5 F#5 . . | E5 . C#5 . A4 . . - | B4 . D5 . F#5 . E5 D5 | D5 . . . B4 . D5 . | "
        "A4 . D5 . E5 F#5 . A5 | B5 . A5 . G5 . F#5 E5 | G5 . F#5 . E5 . C#5 . | D5 . . . . . - -";
    // The values are name, chords, melody, counter, groove, pad and gong. A melody or counter that
    // isn't empty has as many bars as its part has bars of chords; keep that when changing either.
    song.parts = {
        {"intro", "D | G | Bm | A", "", "", 0, true, false},
        {"a", main_chords, main_tune, "", 1, true, false},
        {"b", "G | A | F#m | Bm | G | A | Bm | A",
         "B5 . . A5 G5 . . . | A5 . . G5 E5 . . . | F#5 . . E5 C#5 . A4 . | B4 . . . D5 . F#5 . | "
         "G5 . F#5 . G5 . B5 . | A5 . . . E5 . A5 . | B5 . A5 . F#5 . D5 . | E5 . . . . . - -",
         "", 1, true, false},
        {"a2", main_chords, main_tune,
         "D6 . . . . . . . | C#6 . . . . . . . | D6 . . . . . . . | B5 . . . . . . . | "
         "A5 . . . . . . . | B5 . . . D6 . . . | E6 . . . C#6 . . . | D6 . . . . . . .",
         1, true, false},
        {"climb", "Em | F#m | G | A | Em | F#m | G | A",
         "E5 . G5 . B5 . G5 . | F#5 . A5 . C#6 . A5 . | G5 . B5 . D6 . B5 . | A5 . . . C#6 . . . | "
         "B5 . G5 . E5 . G5 . | C#6 . A5 . F#5 . A5 . | D6 . B5 . G5 . B5 . | C#6 . . . E6 . . .",
         "", 2, true, false},
        {"outro", "D | G | Em | A", "D6 . . . . . . . | B5 . . . . . . . | G5 . . . . . . . | A5 . . . . . - -", "", 0,
         true, false},
    };
    // Each entry has to match a part's name above. The six parts make 40 bars, or 160 beats: about
    // 86 seconds at 112 bpm. The outro ends on A, which pulls back to the intro's D.
    song.order = {"intro", "a", "b", "a2", "climb", "outro"};
    return song;
}

// A harbour on a feast day: steel pans and an off-beat strum.
SongRecipe harbor_dance() {
    SongRecipe song;
    song.name = "harbor_dance";
    song.bpm = 124;
    // At 124 bpm a 16th lasts about 0.121 s, so the delay is about 0.0145 s. Counted from zero it
    // concerns the odd steps, such as the shaker's ghost hits; the strums lie on even steps.
    song.swing = 0.12;
    song.lead = {Voice::STEEL, 0.55, 0.25};
    song.counter = {Voice::BELL, 0.18, 0.4};
    song.comp = {Voice::PLUCK, 0.3, 0.2};
    song.pad = {Voice::PAD, 0.05, 0.3};
    song.bass = {Voice::BASS, 0.55, 0.0};
    song.drums = 0.6;
    song.room = 0.45;
    // In both grooves the full strums sit on steps 2, 6, 10 and 14 counted from zero, halfway
    // between the beats. The "-" after each one cuts it to a single step; a "." there would let
    // the chord ring on and blur the off-beat.
    song.grooves = {
        // 0: the opening
        {"x...x...x...x...", "................", "................", "xoxoxoxoxoxoxoxo", "................",
         "...o..o....o..o.", "R..5..R.R..5..R.", "--x---x---x---x-"},
        // 1: the dance
        {"x...x...x...x...", "...x..x....x..x.", "..x...x...x...x.", "xoxoxoxoxoxoxoxo", "x.....x.........",
         "...o..o....o..o.", "R..5..R.R..5..8.", "--x-o-x---x-o-x-"},
    };
    // The main tune, played again later in the song.
    const std::string main_chords = "F | Bb | C7 | F | F | Bb | C7 | F";
    // Bar four rests for one token and then runs C5 D5 E5 up into the F5 that opens bar five. The
    // last bar ends in half a bar of silence instead, so no run-up leads into whichever part comes
    // next.
    const std::string main_tune =
        "C5 F5 . A5 . G5 F5 . | D5 F5 . Bb5 . A5 G5 . | E5 G5 . Bb5 . A5 G5 E5 | F5 . . . - C5 D5 E5 | "
        "F5 A5 . C6 . A5 F5 . | D6 . C6 Bb5 . A5 G5 . | G5 . E5 G5 . Bb5 A5 G5 | F5 . . . - - - -";
    // In "a2" the counter is silent for the first half of each bar and answers in the second,
    // until bar eight, where it lands on the first beat with the tune.
    song.parts = {
        {"intro", "F | Bb | C7 | F", "", "", 0, true, false},
        {"a", main_chords, main_tune, "", 1, true, false},
        {"a2", main_chords, main_tune,
         "- - - - C6 . . . | - - - - D6 . . . | - - - - E6 . . . | - - - - F6 . . . | "
         "- - - - A6 . . . | - - - - F6 . . . | - - - - E6 . . . | F6 . . . - - - -",
         1, true, false},
        {"b", "Dm | Gm | C7 | F | Bb | C | Am Dm | Gm C7",
         "A5 . . F5 D5 . F5 . | Bb5 . . G5 D5 . G5 . | C6 . Bb5 . G5 . E5 . | F5 . A5 . C6 . . . | "
         "D6 . . C6 Bb5 . F5 . | E5 . G5 . C6 . . . | C6 . A5 . D6 . A5 . | Bb5 . G5 . E5 . G5 .",
         "", 1, true, false},
        {"a3", main_chords, main_tune, "", 1, true, false},
        {"outro", "Bb | C7 | F | C7", "D6 . . . Bb5 . . . | C6 . . . G5 . . . | A5 . . . F5 . . . | G5 . . . E5 . . .",
         "", 0, true, false},
    };
    // The closing C7 is the dominant of F, the chord the intro starts on. These 40 bars last about
    // 77 seconds at 124 bpm.
    song.order = {"intro", "a", "a2", "b", "a3", "outro"};
    return song;
}

// Old trees and older spirits: a flute over bronze bells.
SongRecipe spirit_forest() {
    SongRecipe song;
    song.name = "spirit_forest";
    song.bpm = 88;
    song.lead = {Voice::FLUTE, 0.45, 0.4};
    song.counter = {Voice::BELL, 0.22, 0.5};
    song.comp = {Voice::BELL, 0.2, 0.45};
    song.pad = {Voice::PAD, 0.09, 0.45};
    song.bass = {Voice::BASS, 0.45, 0.0};
    song.drums = 0.55;
    song.room = 0.75;
    // Snare and hat are silent in both grooves, so the shaker and the two drums carry the pulse.
    // The empty lines must stay, because the fields are filled by position.
    song.grooves = {
        // 0: the clearing
        {"................", "................", "................", "..x...x...x...x.", "x.......x.....o.",
         "....o.....o...o.", "R...............", "1..2..3..2..1..."},
        // 1: the path
        {"x.......x.o.....", "................", "................", "x.x.x.x.x.x.x.x.", "x.....x.....x...",
         "...o..o..o...o..", "R.....R.5.......", "1..2..3..4..3.2."},
    };
    // The main tune, played again later in the song.
    const std::string main_chords = "Am | G | F | E | Am | G | F | E";
    // The G#5 in bar four is the third of the E major chord beneath it; a plain G there would
    // clash with the chord.
    const std::string main_tune =
        "E5 . . . . . D5 C5 | D5 . . . B4 . . . | C5 . D5 . E5 . F5 . | G#5 . . . E5 . . . | "
        "A5 . . . C6 . B5 A5 | B5 . . . G5 . . . | A5 . G5 . F5 . E5 . | E5 . . . . . - -";
    // The gongs fall on bars 1, 5 and 21 of the loop. The outro leaves the melody empty and puts
    // its line in the counter's place, so the bell plays it and the flute rests.
    song.parts = {
        {"intro", "Am | Am | G | G", "", "", 0, true, true},
        {"a", main_chords, main_tune, "", 1, true, true},
        {"b", "Dm | Am | Dm | E | F | G | Am | E",
         "F5 . . . A5 . . . | E5 . . . C5 . . . | D5 . F5 . A5 . D6 . | B5 . . . G#5 . . . | "
         "A5 . . . C6 . A5 . | B5 . . . D6 . B5 . | C6 . B5 . A5 . E5 . | G#5 . . . B5 . . .",
         "", 1, true, false},
        {"a2", main_chords, main_tune,
         "A5 . . . E5 . . . | B5 . . . G5 . . . | A5 . . . C6 . . . | B5 . . . G#5 . . . | "
         "C6 . . . A5 . . . | D6 . . . B5 . . . | C6 . . . A5 . . . | B5 . . . . . . .",
         1, true, true},
        {"outro", "F | G | Am | E", "", "A5 . . . . . . . | B5 . . . . . . . | C6 . . . . . . . | B5 . . . . . . .", 0,
         true, false},
    };
    // 32 bars, about 87 seconds at 88 bpm. The last chord, E, leads back to the intro's A minor.
    song.order = {"intro", "a", "b", "a2", "outro"};
    return song;
}

}  // namespace

// Each call builds the recipes anew and returns them by value, so a caller may change its copy. A
// new song needs a function above and an entry here, with a name of its own, since the name
// becomes the file name.
std::vector<SongRecipe> song_recipes() { return {worldmap(), harbor_dance(), spirit_forest()}; }

}  // namespace soundgen
