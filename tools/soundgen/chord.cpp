/*
 * Turns a chord symbol into a root, a bass and a list of semitone steps, then picks notes to play
 * from them. Parsing takes the root off the front of the text, splits off a slash bass, and looks
 * up what remains in a fixed table; a failed parse leaves the output chord untouched. The chord
 * tones and voicings read the stored steps, so they need a successful parse first. A voicing is
 * found by trying twelve starting notes and keeping the one that moves least.
 */
#include "chord.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace soundgen {

namespace {
// Removes what it reads from the caller's view, so the rest of the symbol is left for the next
// step. Returns -1 without a letter A to G.
int pitch_class(std::string_view& text) {
    static constexpr int OFFSETS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return -1;
    int pc = OFFSETS[text[0] - 'A'];
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '#') {
        pc += 1;
        text.remove_prefix(1);
    } else if (!text.empty() && text[0] == 'b') {
        // Adding 11 lowers by a semitone without going negative: Cb is 0 + 11 = 11.
        pc += 11;
        text.remove_prefix(1);
    }
    return pc % 12;
}

const std::vector<std::pair<std::string_view, std::vector<int>>>& qualities() {
    static const std::vector<std::pair<std::string_view, std::vector<int>>> table = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},     {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}}, {"sus2", {0, 2, 7}},  {"sus4", {0, 5, 7}},  {"add9", {0, 4, 7, 14}},
        {"6", {0, 4, 7, 9}},   {"m6", {0, 3, 7, 9}}, {"dim", {0, 3, 6}},   {"madd9", {0, 3, 7, 14}},
    };
    return table;
}
}  // namespace

bool Chord::parse(std::string_view symbol, Chord& out) {
    std::string_view text = symbol;
    int root = pitch_class(text);
    if (root < 0) return false;
    std::string_view quality = text;
    int bass = root;
    if (auto slash = text.find('/'); slash != std::string_view::npos) {
        quality = text.substr(0, slash);
        std::string_view bass_text = text.substr(slash + 1);
        bass = pitch_class(bass_text);
        if (bass < 0 || !bass_text.empty()) return false;
    }
    for (const auto& [name, intervals] : qualities()) {
        if (name != quality) continue;
        out._root = root;
        out._bass = bass;
        out._intervals = intervals;
        return true;
    }
    return false;
}

int Chord::third() const { return (_root + _intervals[1]) % 12; }
int Chord::fifth() const { return (_root + _intervals[2]) % 12; }
int Chord::seventh() const {
    // The fourth step counts only below 12: C6 gives 9, while the 14 of add9 falls back to the
    // root.
    return _intervals.size() > 3 && _intervals[3] < 12 ? (_root + _intervals[3]) % 12 : _root;
}

int Chord::place(int pc, int low) {
    // The second modulo handles negative differences: pc 0 with low 57 gives -9, then 3, so note
    // 60.
    int note = low + ((pc - low) % 12 + 12) % 12;
    return note;
}

std::vector<int> Chord::voicing(int low, const std::vector<int>& previous) const {
    std::vector<int> best;
    int best_cost = std::numeric_limits<int>::max();
    for (int base = low; base < low + 12; ++base) {
        std::vector<int> notes;
        for (int interval : _intervals) notes.push_back(place((_root + interval) % 12, base));
        std::sort(notes.begin(), notes.end());
        int cost = 0;
        if (!previous.empty()) {
            // When the previous chord has fewer notes, the extra ones are measured against its
            // last.
            for (std::size_t i = 0; i < notes.size(); ++i)
                cost += std::abs(notes[i] - previous[std::min(i, previous.size() - 1)]);
        } else {
            cost = std::abs(notes.front() - (low + 4));
        }
        // Strictly less, so a tie keeps the lower starting note.
        if (cost < best_cost) {
            best_cost = cost;
            best = notes;
        }
    }
    return best;
}

}  // namespace soundgen
