/*
 * Renders a text recipe of chords, grooves and melodies into a seamless loop. The parts are played
 * in recipe order: PartPlayer turns each symbol into a timed note and hands its layers to Mixer,
 * which sums them into a dry buffer and a reverb send. Once all notes are in, the mixer folds what
 * rings past the end back to the start and adds the room, and mastering follows. Voicings carry
 * over from bar to bar, so bars must be played in time order. A malformed recipe ends the program
 * with a message.
 */
#include "song_maker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "chord.h"
#include "layer_renderer.h"
#include "mastering.h"
#include "noise.h"
#include "pitch.h"
#include "reverb.h"
#include "sound_kit.h"

namespace soundgen {

namespace {
using K = SoundKit;

// A trailing separator adds no item: "Am|F" and "Am|F|" both give two. A leading or doubled one
// gives an empty item, which segments_of rejects as an empty bar.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, separator)) out.push_back(item);
    return out;
}

// Bar lines standing alone are dropped, so they can be used freely to make a melody readable. One
// touching a note, as in "C4|", stays in the token.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        if (word != "|") out.push_back(word);
    return out;
}

// Ends the process, so callers need no error path and code after a call may rely on the check
// having passed.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "song recipe: %s\n", what.c_str());
    std::exit(1);
}

// Mallet, bell, pluck and steel get a clamped share of the length, so very short or long notes
// stay in a set range: a mallet held for 1 second gets 0.3, not 0.6. The other voices take the
// length as it is.
Layers voice_layers(Voice voice, double at, double f, double length, double level) {
    switch (voice) {
        case Voice::MALLET: return K::mallet(at, f, level, std::clamp(length * 0.6, 0.08, 0.3));
        case Voice::BELL: return K::bell(at, f, level, std::clamp(length * 0.5, 0.15, 0.5));
        case Voice::PLUCK: return K::pluck(at, f, level, std::clamp(length, 0.25, 0.9), 2600.0);
        case Voice::FLUTE: return K::flute(at, f, length, level);
        case Voice::STEEL: return K::steel(at, f, level, std::clamp(length * 0.6, 0.15, 0.35));
        case Voice::CHIP: return K::chip(at, f, length, level);
        case Voice::BRASS: return K::brass(at, f, length, level);
        case Voice::PAD: return K::pad(at, f, length, level);
        case Voice::BASS: return K::bass(at, f, length, level);
    }
    // Reached only by a value outside the cases above; Mixer::add ignores the empty result.
    return {};
}

// Collects notes into a dry mix and a send to the room.
class Mixer {
public:
    // Both buffers start with six seconds beyond the loop, so most late notes can ring out without
    // a resize.
    Mixer(std::size_t loop_samples, unsigned seed) : _loop(loop_samples), _human(seed) {
        _dry.assign(loop_samples + RATE_TAIL, 0.0f);
        _send.assign(loop_samples + RATE_TAIL, 0.0f);
    }

    void add(const Layers& layers, double send) {
        if (layers.empty()) return;
        // A touch of variation in level keeps repeated notes from sounding stamped.
        const double vary = 1.0 + 0.08 * _human.white();
        // Layers need not be sorted by time. The earliest one sets where the note's own buffer
        // lands in the mix, and the renderer gets -start to make the layer times relative to it.
        double start = layers.front().at;
        for (const Layer& layer : layers) start = std::min(start, layer.at);
        std::vector<float> note;
        for (const Layer& layer : layers) _renderer.add(layer, note, vary, -start);
        const auto first = static_cast<std::size_t>(std::llround(start * SongMaker::RATE));
        // The two buffers grow together, since the loop below writes both with one index.
        if (_dry.size() < first + note.size()) {
            _dry.resize(first + note.size(), 0.0f);
            _send.resize(first + note.size(), 0.0f);
        }
        for (std::size_t i = 0; i < note.size(); ++i) {
            _dry[first + i] += note[i];
            // The send is a scaled copy on top of the dry note; nothing is taken out of the dry
            // mix.
            _send[first + i] += static_cast<float>(note[i] * send);
        }
    }

    // The finished loop: tails folded to the start, the room added.
    std::vector<float> finish(double room) {
        // Folding comes before the reverb, so notes ringing past the end feed the room at the
        // loop's start too.
        fold(_dry);
        fold(_send);
        Reverb reverb(SongMaker::RATE, room, 0.4);
        std::vector<float> out(_dry.begin(), _dry.begin() + static_cast<std::ptrdiff_t>(_loop));
        // The loop runs through the room twice and only the second pass is kept. The first fills
        // the delay lines, so the start already carries the echo of the end and the seam is not
        // heard.
        for (std::size_t i = 0; i < 2 * _loop; ++i) {
            const double wet = reverb.step(_send[i % _loop]);
            if (i >= _loop) out[i - _loop] += static_cast<float>(wet);
        }
        return out;
    }

    static constexpr std::size_t RATE_TAIL = SongMaker::RATE * 6;

private:
    // Adds everything past the loop back at its wrapped position, then cuts the buffer to one
    // loop. The modulo handles tails longer than a whole loop: with a loop of 100 samples, sample
    // 250 lands on 50.
    void fold(std::vector<float>& buffer) const {
        for (std::size_t i = _loop; i < buffer.size(); ++i) buffer[i % _loop] += buffer[i];
        buffer.resize(_loop);
    }

    std::size_t _loop;
    std::vector<float> _dry, _send;
    Noise _human;
    LayerRenderer _renderer{SongMaker::RATE};
};

// One chord's share of a bar, with its start measured from the beginning of the song.
struct Segment {
    Chord chord;
    double start;   // seconds
    double length;  // seconds
};

// Plays one part starting at `t0`; gives its length in seconds.
class PartPlayer {
public:
    PartPlayer(const SongRecipe& song, Mixer& mixer) : _song(song), _mixer(mixer) {
        // A step is a sixteenth note and a bar has 16 of them: at 120 bpm that is 0.125 seconds
        // and 2 seconds.
        _step = 60.0 / song.bpm / 4.0;
        _bar = 16.0 * _step;
    }

    double bar_seconds() const { return _bar; }

    static std::vector<std::string> bars_of(const SongPart& part) { return split(part.chords, '|'); }

    void play(const SongPart& part, double t0) {
        const std::vector<std::string> bars = bars_of(part);
        // An index outside the list makes at() throw rather than read past the end.
        const Groove& groove = _song.grooves.at(static_cast<std::size_t>(part.groove));
        for (std::size_t b = 0; b < bars.size(); ++b) {
            std::vector<Segment> segments = segments_of(bars[b], t0 + static_cast<double>(b) * _bar);
            for (const Segment& segment : segments) {
                if (part.pad) play_pad(segment);
            }
            play_groove(groove, segments, t0 + static_cast<double>(b) * _bar);
        }
        if (part.gong) {
            Chord first = segments_of(bars.front(), t0).front().chord;
            _mixer.add(K::gong(t0, midi_hz(Chord::place(first.root(), 40)), 0.3, 1.0), 0.5);
        }
        play_line(part.melody, _song.lead, t0, bars.size(), part.name + " melody");
        play_line(part.counter, _song.counter, t0, bars.size(), part.name + " counter");
    }

private:
    // Splits the bar evenly among its chords: "Am F" in a 2 second bar gives two segments of 1
    // second, and three chords get a third of the bar each.
    std::vector<Segment> segments_of(const std::string& bar, double start) const {
        std::vector<std::string> symbols = words(bar);
        if (symbols.empty()) fail("an empty bar in " + _song.name);
        std::vector<Segment> out;
        const double length = _bar / static_cast<double>(symbols.size());
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            Segment segment;
            if (!Chord::parse(symbols[i], segment.chord)) fail("unknown chord " + symbols[i] + " in " + _song.name);
            segment.start = start + static_cast<double>(i) * length;
            segment.length = length;
            out.push_back(segment);
        }
        return out;
    }

    // The previous voicing is passed back in, so each chord is voiced with regard to the last,
    // across bars and parts. Notes are held 0.08 seconds past the segment to overlap the next
    // chord.
    void play_pad(const Segment& segment) {
        _pad_voicing = segment.chord.voicing(53, _pad_voicing);
        for (int note : _pad_voicing)
            _mixer.add(
                voice_layers(_song.pad.voice, segment.start, midi_hz(note), segment.length + 0.08, _song.pad.level),
                _song.pad.reverb);
    }

    // Swing delays the odd steps by a fraction of a step. At 120 bpm with swing 0.2, step 3 moves
    // from 0.375 to 0.4 seconds, while step 4 stays at 0.5.
    double step_time(double bar_start, std::size_t step) const {
        double t = bar_start + static_cast<double>(step) * _step;
        if (step % 2 == 1) t += _song.swing * _step;
        return t;
    }

    // Searches backwards for the last segment already begun. The small tolerance stops rounding
    // from giving a step that falls right on a chord change to the chord before. The result refers
    // into `segments`, and play_comp compares its address.
    const Segment& segment_at(const std::vector<Segment>& segments, double t) const {
        for (std::size_t i = segments.size(); i-- > 0;)
            if (t + 1e-9 >= segments[i].start) return segments[i];
        return segments.front();
    }

    // Steps until the next event (anything but a hold) in a 16-step line.
    static std::size_t held_steps(const std::string& line, std::size_t step) {
        // The event's own step counts as the first: "x..-" gives 3, as the rest ends the hold.
        std::size_t n = 1;
        while (step + n < line.size() && line[step + n] == '.') ++n;
        return n;
    }

    void play_groove(const Groove& groove, const std::vector<Segment>& segments, double bar_start) {
        play_drums(groove, bar_start);
        play_bass(groove.bass, segments, bar_start);
        play_comp(groove.comp, segments, bar_start);
        // The segments are rebuilt for every bar and may land at the same address. Without this
        // reset a new chord could pass for the old one and keep its voicing.
        _comp_segment = nullptr;
    }

    void play_drums(const Groove& groove, double bar_start) {
        struct DrumLine {
            const std::string& line;
            int kind;
        };
        const DrumLine drums[] = {{groove.kick, 0},   {groove.snare, 1},    {groove.hat, 2},
                                  {groove.shaker, 3}, {groove.drum_low, 4}, {groove.drum_high, 5}};
        for (const DrumLine& drum : drums) {
            for (std::size_t s = 0; s < drum.line.size() && s < 16; ++s) {
                const char c = drum.line[s];
                // Any other character is silent here, while the bass and comp lines stop the
                // program on an unknown one.
                double velocity = c == 'X' ? 1.0 : (c == 'x' ? 0.8 : (c == 'o' ? 0.45 : 0.0));
                if (velocity == 0.0) continue;
                play_drum(drum.kind, step_time(bar_start, s), velocity * _song.drums);
            }
        }
    }

    // Each letter picks a chord tone placed relative to the bass note, under the chord that sounds
    // at the swung time of the step.
    void play_bass(const std::string& bass, const std::vector<Segment>& segments, double bar_start) {
        for (std::size_t s = 0; s < bass.size() && s < 16; ++s) {
            const char c = bass[s];
            if (c == '.' || c == '-') continue;
            const double t = step_time(bar_start, s);
            const Chord& chord = segment_at(segments, t).chord;
            int root = Chord::place(chord.bass(), 36);
            int note = root;
            switch (c) {
                case 'R': note = root; break;
                case '3': note = Chord::place(chord.third(), root); break;
                case '5': note = Chord::place(chord.fifth(), root); break;
                case '7': note = Chord::place(chord.seventh(), root + 1); break;
                case '8': note = root + 12; break;
                case 'L': note = Chord::place(chord.fifth(), root - 12); break;
                default: fail(std::string("unknown bass step ") + c);
            }
            // The note stops a little short of the next event: "R..." at 120 bpm lasts 0.46 of its
            // 0.5 seconds.
            const double length = static_cast<double>(held_steps(bass, s)) * _step * 0.92;
            _mixer.add(voice_layers(_song.bass.voice, t, midi_hz(note), length, _song.bass.level), _song.bass.reverb);
        }
    }

    // Chords keep one voicing per segment, moved as little as possible from
    // the last one.
    void play_comp(const std::string& comp, const std::vector<Segment>& segments, double bar_start) {
        for (std::size_t s = 0; s < comp.size() && s < 16; ++s) {
            const char c = comp[s];
            if (c == '.' || c == '-') continue;
            const double t = step_time(bar_start, s);
            const Segment& segment = segment_at(segments, t);
            // Compared by address, so the voicing is worked out once per segment, however many
            // steps fall in it.
            if (&segment != _comp_segment) {
                _comp_voicing = segment.chord.voicing(57, _comp_voicing);
                _comp_segment = &segment;
            }
            const double length = static_cast<double>(held_steps(comp, s)) * _step;
            if (c == 'x' || c == 'o') {
                // A full chord plays each note below the track's level, since several sound
                // together. They start 6 ms apart like a light strum, the third note 12 ms late.
                const double level = _song.comp.level * (c == 'x' ? 0.6 : 0.35);
                for (std::size_t i = 0; i < _comp_voicing.size(); ++i)
                    _mixer.add(voice_layers(_song.comp.voice, t + 0.006 * static_cast<double>(i),
                                            midi_hz(_comp_voicing[i]), length, level),
                               _song.comp.reverb);
            } else if (c >= '1' && c <= '4') {
                // A digit plays a single voicing note, counted from 1. A number beyond the voicing
                // takes its last note, so '4' on three notes plays the third.
                const auto index = std::min<std::size_t>(static_cast<std::size_t>(c - '1'), _comp_voicing.size() - 1);
                _mixer.add(voice_layers(_song.comp.voice, t, midi_hz(_comp_voicing[index]), length, _song.comp.level),
                           _song.comp.reverb);
            } else {
                fail(std::string("unknown comp step ") + c);
            }
        }
    }

    // The kinds match the table in play_drums. Level already holds the step's velocity and the
    // song's drum level; the factors here balance the drums: an 'x' on the hat at drum level 1.0
    // becomes 0.8 * 0.22 = 0.176.
    void play_drum(int kind, double t, double level) {
        switch (kind) {
            case 0: _mixer.add(K::kick(t, level), 0.03); break;
            case 1: _mixer.add(K::snare(t, level * 0.5), 0.18); break;
            case 2: _mixer.add(K::hat(t, level * 0.22), 0.05); break;
            case 3: _mixer.add(K::shaker(t, level * 0.2), 0.08); break;
            case 4: _mixer.add(K::drum(t, 105.0, level * 0.55, 0.14), 0.12); break;
            case 5: _mixer.add(K::drum(t, 210.0, level * 0.4, 0.08), 0.12); break;
            default: break;
        }
    }

    void play_line(const std::string& line, const Track& track, double t0, std::size_t bars, const std::string& what) {
        if (line.empty()) return;
        const std::vector<std::string> tokens = words(line);
        // The line must fill its part exactly, rests and holds included: 4 bars with 8 melody
        // steps want 32 tokens. A miscount would otherwise shift every later note.
        const std::size_t expected = bars * static_cast<std::size_t>(_song.melody_steps);
        if (tokens.size() != expected)
            fail(what + " of " + _song.name + " has " + std::to_string(tokens.size()) + " steps, wants " +
                 std::to_string(expected));
        const double step = _bar / _song.melody_steps;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i] == "." || tokens[i] == "-") continue;
            int number = note_number(tokens[i]);
            if (number < 0) fail("unknown note " + tokens[i] + " in " + what + " of " + _song.name);
            // Holds are counted over the whole line, so a melody note can ring across a bar line,
            // and melodies take no swing.
            std::size_t held = 1;
            while (i + held < tokens.size() && tokens[i + held] == ".") ++held;
            _mixer.add(voice_layers(track.voice, t0 + static_cast<double>(i) * step, midi_hz(number),
                                    static_cast<double>(held) * step * 0.95, track.level),
                       track.reverb);
        }
    }

    const SongRecipe& _song;
    Mixer& _mixer;
    double _step = 0;
    double _bar = 0;
    // Both voicings outlive a bar on purpose: they are the starting point for the next chord.
    std::vector<int> _pad_voicing;
    std::vector<int> _comp_voicing;
    const Segment* _comp_segment = nullptr;
};

// The first part with the name wins if two share it.
const SongPart& part_named(const SongRecipe& song, const std::string& name) {
    for (const SongPart& part : song.parts)
        if (part.name == name) return part;
    fail("no part " + name + " in " + song.name);
}
}  // namespace

// A part counts each time it appears in the order, at four beats a bar: 8 bars at 120 bpm last 16
// seconds. This must agree with the bar length in PartPlayer, or the loop point drifts off the
// beat.
double SongMaker::length(const SongRecipe& recipe) {
    double bars = 0;
    for (const std::string& name : recipe.order)
        bars += static_cast<double>(PartPlayer::bars_of(part_named(recipe, name)).size());
    return bars * 4.0 * 60.0 / recipe.bpm;
}

std::vector<float> SongMaker::render(const SongRecipe& recipe) {
    const auto loop = static_cast<std::size_t>(std::llround(length(recipe) * RATE));
    unsigned seed = 0;
    // The seed comes from the name alone, so a song gets the same level variations on every run.
    // The cast keeps the result equal whether char is signed or not.
    for (char c : recipe.name) seed = seed * 31 + static_cast<unsigned char>(c);
    Mixer mixer(loop, seed);
    PartPlayer player(recipe, mixer);
    double t = 0;
    for (const std::string& name : recipe.order) {
        const SongPart& part = part_named(recipe, name);
        player.play(part, t);
        // Advances by the same bar count that length() adds up, so the last part ends at the loop
        // point.
        t += static_cast<double>(PartPlayer::bars_of(part).size()) * player.bar_seconds();
    }
    std::vector<float> song = mixer.finish(recipe.room);
    // The low cut runs over two passes of the loop so its start is settled.
    std::vector<float> twice(song);
    twice.insert(twice.end(), song.begin(), song.end());
    Mastering::clean_low_end(twice, RATE);
    // Only the second pass is kept, where the filter has already heard the loop's end.
    std::copy(twice.begin() + static_cast<std::ptrdiff_t>(loop), twice.end(), song.begin());
    // Comes last because the low cut changes the level; the flag lets the limiter treat end and
    // start as neighbours.
    Mastering::normalise(song, RATE, LOUDNESS_DB, CEILING_DB, true);
    return song;
}

}  // namespace soundgen
