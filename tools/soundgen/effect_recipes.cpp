// The recipe table of the game's sound effects. Each entry is written as a
// small score: which instruments of the kit sound when, at what pitch. The
// levels here only balance the layers within one effect; the generator
// brings every effect to the same loudness afterwards.

#include <algorithm>

#include "effect_recipe.h"
#include "pitch.h"
#include "sound_kit.h"

namespace soundgen {

namespace {
using K = SoundKit;

// The recipe starts with the struct's defaults, a reverb of 0.0 and a room of 0.4, so an entry
// that does not call in_room stays dry. The name is also the sort key in effect_recipes.
EffectRecipe make(const char* name) {
    EffectRecipe recipe;
    recipe.name = name;
    return recipe;
}

// Notes one after another, `gap` seconds apart, on a kit instrument.
template <class Play>
Layers run(std::initializer_list<const char*> notes, double at, double gap, Play play) {
    Layers out;
    for (const char* note : notes) {
        // One note may be made of several layers, so the whole result is appended and not a single
        // element.
        Layers one = play(at, hz(note));
        out.insert(out.end(), one.begin(), one.end());
        // The start time is a local copy that moves on after each note. Three notes from 0.0 with
        // a gap of 0.09 start at 0, 0.09 and 0.18; callers place a closing note by hand at or near
        // the next step, here 0.27, and must move it when the gap or the number of notes changes.
        at += gap;
    }
    return out;
}

std::vector<EffectRecipe> interface_effects() {
    // Every entry chains calls on a temporary recipe. The calls to add and in_room return that
    // same recipe, and push_back copies it before the temporary ends, so no entry may keep a
    // reference to it.
    std::vector<EffectRecipe> list;
    // All three parts start at 0.0, so they are heard as one tap, and no room is added.
    list.push_back(make("ui_select")
                       .add(K::click(0.0, 1500.0, 0.8))
                       .add(K::mallet(0.0, hz("E6"), 0.7, 0.05))
                       .add(Layer(Wave::SINE, 0.0, 0.06, 3000.0).env(0.0005, 0.006, 0.0, 0.01).level(0.2)));
    // Two notes going up a fifth, G5 to D6, the second 65 ms after the first.
    list.push_back(make("ui_confirm")
                       .add(K::mallet(0.0, hz("G5"), 0.8, 0.07))
                       .add(K::mallet(0.065, hz("D6"), 1.0, 0.09))
                       .in_room(0.12, 0.3));
    // The counterpart of ui_confirm: it starts on that effect's last note, D6, and goes down a
    // fourth to A5.
    list.push_back(make("ui_back")
                       .add(K::mallet(0.0, hz("D6"), 0.8, 0.06))
                       .add(K::mallet(0.06, hz("A5"), 1.0, 0.08))
                       .in_room(0.1, 0.3));
    // Two buzzes, at 0.0 and 0.16. The second starts at 140, where the first one's square wave
    // ended, and sinks to 125, so the pair reads as one falling gesture. Each square has a quieter
    // saw 1 Hz above it, which roughens the tone; keep the two in step when changing a pitch.
    list.push_back(
        make("denied")
            .add(Layer(Wave::SQUARE, 0.0, 0.12, 150.0).glide_to(140.0).lowpass(1400.0).env(0.003, 0.0, 1.0, 0.025))
            .add(Layer(Wave::SAW, 0.0, 0.12, 151.0).spread(10).lowpass(900.0).env(0.003, 0.0, 1.0, 0.025).level(0.5))
            .add(Layer(Wave::SQUARE, 0.16, 0.17, 140.0)
                     .glide_to(125.0)
                     .lowpass(1400.0, 800.0)
                     .env(0.003, 0.0, 1.0, 0.05))
            .add(Layer(Wave::SAW, 0.16, 0.17, 141.0)
                     .spread(10)
                     .lowpass(900.0, 500.0)
                     .env(0.003, 0.0, 1.0, 0.05)
                     .level(0.5)));
    // The same A5 twice. The sine an octave higher joins only the second, at 0.19, so that one
    // sounds brighter than a plain repeat.
    list.push_back(make("timer_warn")
                       .add(K::chip(0.0, hz("A5"), 0.13, 0.8))
                       .add(K::chip(0.19, hz("A5"), 0.13, 0.8))
                       .add(Layer(Wave::SINE, 0.19, 0.3, hz("A6")).env(0.001, 0.08).level(0.2))
                       .in_room(0.12, 0.3));
    // A fourth up, G5 to C6. The mallet on C5 doubles the second bell an octave lower and shares
    // its start of 0.11, so move both together.
    list.push_back(make("turn_start")
                       .add(K::bell(0.0, hz("G5"), 0.7, 0.22))
                       .add(K::bell(0.11, hz("C6"), 1.0, 0.3))
                       .add(K::mallet(0.11, hz("C5"), 0.35, 0.2))
                       .in_room(0.25, 0.45));
    // Two sines an octave apart, 1800 and 900, give the tick its pitch, and the lower one sags to
    // 820. It has no room, and its longest layer is 0.14 s, so little is left to run into a
    // following tick.
    list.push_back(
        make("wheel_tick")
            .add(Layer(Wave::NOISE, 0.0, 0.035, 1.0).bandpass(3200.0, 0.0, 3.0).env(0.0004, 0.006).seeded(3))
            .add(Layer(Wave::SINE, 0.0, 0.12, 1800.0).env(0.0004, 0.025, 0.0, 0.02).level(0.7))
            .add(Layer(Wave::SINE, 0.0, 0.14, 900.0).glide_to(820.0).env(0.0008, 0.035, 0.0, 0.02).level(0.5)));
    // The thump comes 20 ms before the bells, which ring a fifth, C6 and G6, with the upper one
    // weaker.
    list.push_back(make("wheel_stop")
                       .add(K::thump(0.0, 170.0, 90.0, 0.05, 0.7))
                       .add(K::bell(0.02, hz("C6"), 1.0, 0.35))
                       .add(K::bell(0.02, hz("G6"), 0.5, 0.3))
                       .in_room(0.3, 0.5));
    return list;
}

std::vector<EffectRecipe> board_effects() {
    std::vector<EffectRecipe> list;
    // A single kit sound without a room; flee uses the same instrument four times.
    list.push_back(make("step").add(K::footstep(0.0, 1.0, 5)));
    // The first chip is given 0.075 s, and the second starts at that moment a fourth higher. The
    // sine starts there too, an octave above, so the three uses of 0.075 belong together.
    list.push_back(make("coin")
                       .add(K::chip(0.0, hz("B5"), 0.075, 0.6))
                       .add(K::chip(0.075, hz("E6"), 0.42, 0.6))
                       .add(Layer(Wave::SINE, 0.075, 0.4, hz("E7")).env(0.001, 0.07).level(0.12))
                       .in_room(0.14, 0.35));
    // The high noise runs from 0.25 to 0.95, inside the 1.1 s whoosh, so it swells and fades
    // within it. The bells rise a fourth, E5 to A5, 0.3 s apart.
    list.push_back(
        make("sail")
            .add(K::whoosh(0.0, 1.1, 260.0, 900.0, 1.0))
            .add(Layer(Wave::NOISE, 0.25, 0.7, 1.0).highpass(3000.0).env(0.25, 0.15, 0.0, 0.3).level(0.22).seeded(8))
            .add(K::bell(0.12, hz("E5"), 0.35, 0.35))
            .add(K::bell(0.42, hz("A5"), 0.3, 0.4))
            .in_room(0.3, 0.6));
    // The second sine starts 3 percent sharp, about half a semitone, and ends on D#5, a semitone
    // below the first one's E5. The two therefore cross on the way down and grate against each
    // other. Their vibrato rates, 5.0 and 4.3, differ so that they do not waver in step. Making
    // the pitches or rates equal would lose that unease.
    list.push_back(make("haunt")
                       .add(Layer(Wave::SINE, 0.0, 1.5, hz("A5"))
                                .glide_to(hz("E5"), 1.2)
                                .vibrato(5.0, 0.45)
                                .env(0.25, 0.0, 1.0, 0.5)
                                .level(0.45))
                       .add(Layer(Wave::SINE, 0.1, 1.4, hz("A5") * 1.03)
                                .glide_to(hz("D#5"), 1.1)
                                .vibrato(4.3, 0.5)
                                .env(0.3, 0.0, 1.0, 0.5)
                                .level(0.3))
                       .add(Layer(Wave::NOISE, 0.0, 1.6, 1.0)
                                .bandpass(700.0, 400.0, 4.0)
                                .tremolo(3.0, 0.6)
                                .env(0.35, 0.0, 1.0, 0.6)
                                .level(0.8)
                                .seeded(21))
                       .add(Layer(Wave::SINE, 0.0, 1.6, hz("A2")).env(0.35, 0.0, 1.0, 0.6).level(0.35))
                       .in_room(0.45, 0.85));
    // The gong on A2 is the base; the brass enters 50 ms later on E3 and G3, a fifth and a minor
    // seventh above it.
    list.push_back(make("eliminate")
                       .add(K::thump(0.0, 95.0, 34.0, 0.35, 1.0))
                       .add(K::gong(0.0, hz("A2"), 0.4, 0.7))
                       .add(K::brass(0.05, hz("E3"), 1.0, 0.3, 0.6))
                       .add(K::brass(0.05, hz("G3"), 1.0, 0.25, 0.6))
                       .in_room(0.35, 0.75));
    // The five notes start at 0, 0.06, 0.12, 0.18 and 0.24, so the closing chord at 0.3 falls
    // exactly on the next step. A change of gap means moving the four layers at 0.3 as well.
    list.push_back(make("level_up")
                       .add(run({"C5", "E5", "G5", "C6", "E6"}, 0.0, 0.06,
                                [](double at, double f) { return K::chip(at, f, 0.12, 0.5); }))
                       .add(K::chip(0.3, hz("G6"), 0.7, 0.55))
                       .add(K::brass(0.3, hz("C5"), 0.75, 0.35))
                       .add(K::brass(0.3, hz("E5"), 0.75, 0.25))
                       .add(K::bell(0.3, hz("C7"), 0.25, 0.3))
                       .in_room(0.25, 0.5));
    // Two short noises 50 ms apart, the second in a lower band, then two bells rising a fourth, A5
    // to D6. The seeds 4 and 5 differ so that the second noise is not a copy of the first.
    list.push_back(
        make("quest_taken")
            .add(Layer(Wave::NOISE, 0.0, 0.07, 1.0).bandpass(3200.0, 2000.0, 1.5).env(0.004, 0.02).level(0.6).seeded(4))
            .add(Layer(Wave::NOISE, 0.05, 0.08, 1.0)
                     .bandpass(2600.0, 1800.0, 1.5)
                     .env(0.006, 0.025)
                     .level(0.5)
                     .seeded(5))
            .add(K::bell(0.1, hz("A5"), 0.6, 0.2))
            .add(K::bell(0.2, hz("D6"), 0.8, 0.28))
            .in_room(0.2, 0.4));
    // The run climbs through a C major chord and its top note, G6, lands at 0.27, three steps of
    // 0.09, together with the brass.
    list.push_back(
        make("quest_done")
            .add(run({"G5", "C6", "E6"}, 0.0, 0.09, [](double at, double f) { return K::bell(at, f, 0.6, 0.2); }))
            .add(K::bell(0.27, hz("G6"), 0.9, 0.45))
            .add(K::brass(0.27, hz("C5"), 0.7, 0.35))
            .add(K::brass(0.27, hz("G5"), 0.7, 0.25))
            .in_room(0.28, 0.5));
    // Two strikes, at 0.0 and 0.095, each a metal layer with a sine on top. The second is higher
    // in both, 800 to 950 and 2200 to 2650, so it does not sound like an echo. The soft low noise
    // belongs to the first strike only.
    list.push_back(
        make("gear_equip")
            .add(Layer(Wave::NOISE, 0.0, 0.08, 1.0).lowpass(600.0).env(0.002, 0.03).level(0.7).seeded(6))
            .add(Layer(Wave::METAL, 0.0, 0.25, 800.0).bandpass(4200.0, 0.0, 2.0).env(0.001, 0.05).level(0.7))
            .add(Layer(Wave::SINE, 0.0, 0.3, 2200.0).fm(1.41, 2.0, 0.05).env(0.001, 0.07).level(0.3))
            .add(Layer(Wave::METAL, 0.095, 0.3, 950.0).bandpass(5000.0, 0.0, 2.0).env(0.001, 0.07).level(0.6))
            .add(Layer(Wave::SINE, 0.095, 0.35, 2650.0).fm(1.41, 2.0, 0.06).env(0.001, 0.09).level(0.3))
            .in_room(0.12, 0.3));
    return list;
}

// Blows, guards and their effects on a fighter.
std::vector<EffectRecipe> battle_effects() {
    std::vector<EffectRecipe> list;
    // A drum as a pickup, then everything else at 0.17: a lower drum, a cymbal and a D minor chord
    // from D4 to D5. Change that start time in all six layers or the chord comes apart.
    list.push_back(make("battle_start")
                       .add(K::drum(0.0, 70.0, 0.8, 0.15))
                       .add(K::drum(0.17, 62.0, 1.0, 0.22))
                       .add(K::brass(0.17, hz("D4"), 1.05, 0.35))
                       .add(K::brass(0.17, hz("F4"), 1.05, 0.3))
                       .add(K::brass(0.17, hz("A4"), 1.05, 0.3))
                       .add(K::brass(0.17, hz("D5"), 1.05, 0.25))
                       .add(K::cymbal(0.17, 0.3, 0.5))
                       .in_room(0.28, 0.6));
    // Kept to a thump and a 0.05 s noise, without a room. The crit entry below is built on the
    // same idea with more layers, so the two should stay easy to tell apart.
    list.push_back(
        make("hit")
            .add(K::thump(0.0, 185.0, 55.0, 0.07, 1.0))
            .add(Layer(Wave::NOISE, 0.0, 0.05, 1.0).bandpass(1600.0, 0.0, 1.0).env(0.0005, 0.01).level(0.5).seeded(7)));
    // The thump covers a wider span than in hit, 230 to 42 against 185 to 55, and noise, a
    // saturated saw and a metal ring are stacked on it, all from 0.0.
    list.push_back(
        make("crit")
            .add(K::thump(0.0, 230.0, 42.0, 0.12, 1.0))
            .add(Layer(Wave::NOISE, 0.0, 0.25, 1.0).lowpass(7000.0, 700.0).env(0.0008, 0.05).level(0.8).seeded(9))
            .add(Layer(Wave::SAW, 0.0, 0.2, 110.0).saturate(0.6).lowpass(1400.0, 300.0).env(0.001, 0.05).level(0.45))
            .add(Layer(Wave::METAL, 0.0, 0.7, 520.0).highpass(3200.0).env(0.001, 0.17).level(0.35))
            .in_room(0.2, 0.5));
    // The thump stops at 85, well above the 55 of hit, and the metal and sine layers ring for 0.6
    // s, so a blocked blow sounds harder and less deep.
    list.push_back(
        make("guard")
            .add(K::thump(0.0, 150.0, 85.0, 0.06, 0.9))
            .add(Layer(Wave::NOISE, 0.0, 0.1, 1.0).bandpass(850.0, 0.0, 1.0).env(0.001, 0.035).level(0.6).seeded(10))
            .add(Layer(Wave::METAL, 0.0, 0.6, 600.0).bandpass(3000.0, 0.0, 2.0).env(0.001, 0.16).level(0.35))
            .add(Layer(Wave::SINE, 0.0, 0.6, 1250.0).fm(1.41, 1.5, 0.1).env(0.001, 0.14).level(0.25))
            .in_room(0.15, 0.4));
    // Everything rises: the noise band from 800 to 5000, the sine an octave from 600 to 1200 in
    // 0.4 s. The bells, a fifth apart, come in at 0.33, just before the sine arrives.
    list.push_back(
        make("shield_up")
            .add(Layer(Wave::NOISE, 0.0, 0.5, 1.0)
                     .bandpass(800.0, 5000.0, 2.0)
                     .env(0.06, 0.0, 1.0, 0.2)
                     .level(0.5)
                     .seeded(14))
            .add(Layer(Wave::SINE, 0.0, 0.5, 600.0).glide_to(1200.0, 0.4).fm(2.0, 1.0, 0.3).env(0.02, 0.25).level(0.45))
            .add(K::bell(0.33, hz("A6"), 0.6, 0.2))
            .add(K::bell(0.33, hz("E7"), 0.3, 0.16))
            .in_room(0.3, 0.5));
    // A two-note call up a fifth, G4 to D5. The first note is given 0.22 s but the next starts at
    // 0.2, so they overlap slightly and leave no hole. G4 stays underneath the second note at a
    // lower level.
    list.push_back(make("rally")
                       .add(K::brass(0.0, hz("G4"), 0.22, 0.8, 1.2))
                       .add(K::brass(0.2, hz("D5"), 0.62, 0.9, 1.2))
                       .add(K::brass(0.2, hz("G4"), 0.62, 0.4, 1.0))
                       .add(K::drum(0.2, 90.0, 0.5, 0.12))
                       .in_room(0.3, 0.55));
    // The noise band falls from 3200 to 420 while the sine falls from 320 to 110. Both noises
    // start at 0.0, so they carry different seeds, 15 and 16, to keep them from being the same
    // noise filtered twice.
    list.push_back(make("sweep")
                       .add(Layer(Wave::NOISE, 0.0, 0.42, 1.0)
                                .bandpass(3200.0, 420.0, 1.5)
                                .env(0.04, 0.0, 1.0, 0.16)
                                .level(1.0)
                                .seeded(15))
                       .add(Layer(Wave::NOISE, 0.0, 0.12, 1.0).highpass(5000.0).env(0.01, 0.04).level(0.3).seeded(16))
                       .add(Layer(Wave::SINE, 0.05, 0.3, 320.0).glide_to(110.0).env(0.01, 0.09).level(0.35))
                       .in_room(0.15, 0.4));
    // The pitch reaches 240 after 0.6 s of its 0.75, so the end settles at the bottom instead of
    // still sliding. The noise band sinks along with it over the same length.
    list.push_back(make("drain")
                       .add(Layer(Wave::SINE, 0.0, 0.75, 900.0)
                                .glide_to(240.0, 0.6)
                                .fm(0.5, 2.0)
                                .tremolo(14.0, 0.6)
                                .env(0.05, 0.0, 1.0, 0.2)
                                .level(0.6))
                       .add(Layer(Wave::NOISE, 0.0, 0.75, 1.0)
                                .bandpass(2000.0, 500.0, 3.0)
                                .env(0.05, 0.0, 1.0, 0.2)
                                .level(0.5)
                                .seeded(18))
                       .in_room(0.3, 0.55));
    // The blow comes first; the falling sine and noise both wait until 0.04, so they are heard as
    // its answer.
    list.push_back(
        make("recoil")
            .add(K::thump(0.0, 170.0, 60.0, 0.06, 0.9))
            .add(Layer(Wave::SINE, 0.04, 0.3, 1800.0).glide_to(480.0, 0.2).env(0.002, 0.08).level(0.35))
            .add(
                Layer(Wave::NOISE, 0.04, 0.2, 1.0).bandpass(2500.0, 900.0, 2.0).env(0.002, 0.05).level(0.35).seeded(20))
            .in_room(0.15, 0.4));
    // Moves upwards in both layers, the opposite direction to sweep, with the sine kept faint at
    // 0.12.
    list.push_back(make("evade")
                       .add(K::whoosh(0.0, 0.3, 600.0, 3500.0, 1.0))
                       .add(Layer(Wave::SINE, 0.0, 0.25, 700.0).glide_to(1400.0).env(0.05, 0.05).level(0.12))
                       .in_room(0.1, 0.3));
    // Two high sines in the ratio 3 to 4, 1800 and 2400, waver at different rates, 9 and 7, so
    // they drift against each other. The later one is shorter, and both end at nearly the same
    // time, 0.83 and 0.82.
    list.push_back(make("stun")
                       .add(K::thump(0.0, 210.0, 70.0, 0.05, 0.8))
                       .add(Layer(Wave::SINE, 0.03, 0.8, 1800.0).vibrato(9.0, 1.5).env(0.01, 0.0, 1.0, 0.3).level(0.35))
                       .add(Layer(Wave::SINE, 0.12, 0.7, 2400.0).vibrato(7.0, 1.2).env(0.01, 0.0, 1.0, 0.3).level(0.25))
                       .add(K::bell(0.03, hz("E6"), 0.3, 0.25))
                       .add(K::bell(0.2, hz("B6"), 0.25, 0.25))
                       .in_room(0.3, 0.5));
    return list;
}

// Skills, and how a fight ends.
std::vector<EffectRecipe> battle_end_effects() {
    std::vector<EffectRecipe> list;
    // The sine climbs two octaves, 400 to 1600, and the saw one, 800 to 1600, so both arrive on
    // the same pitch. The bells then carry the rise on to E7 and A7.
    list.push_back(
        make("skill")
            .add(
                Layer(Wave::SINE, 0.0, 0.4, 400.0).glide_to(1600.0, 0.25).fm(1.5, 3.0, 0.2).env(0.005, 0.15).level(0.6))
            .add(Layer(Wave::SAW, 0.0, 0.25, 800.0)
                     .glide_to(1600.0)
                     .spread(12)
                     .lowpass(3000.0)
                     .env(0.005, 0.08)
                     .level(0.2))
            .add(K::bell(0.15, hz("E7"), 0.3, 0.12))
            .add(K::bell(0.23, hz("A7"), 0.22, 0.12))
            .in_room(0.35, 0.5));
    // The bells start at 0, 0.075, 0.15 and 0.225, while the pads on C5 and G5 sound from the
    // beginning and hold the chord below them. The noise is only a shimmer at level 0.05.
    list.push_back(
        make("heal")
            .add(
                run({"C6", "E6", "G6", "C7"}, 0.0, 0.075, [](double at, double f) { return K::bell(at, f, 0.5, 0.3); }))
            .add(K::pad(0.0, hz("C5"), 0.9, 0.15))
            .add(K::pad(0.0, hz("G5"), 0.9, 0.12))
            .add(Layer(Wave::NOISE, 0.05, 0.8, 1.0).highpass(6500.0).env(0.2, 0.0, 1.0, 0.4).level(0.05).seeded(22))
            .in_room(0.4, 0.6));
    // Four footsteps 70 ms apart, the second argument falling from 0.7 to 0.5 as they go. The last
    // argument differs in each call, 30 to 33. The sine drops an octave, 600 to 300.
    list.push_back(make("flee")
                       .add(K::footstep(0.0, 0.7, 30))
                       .add(K::footstep(0.07, 0.7, 31))
                       .add(K::footstep(0.14, 0.6, 32))
                       .add(K::footstep(0.21, 0.5, 33))
                       .add(K::whoosh(0.05, 0.45, 2500.0, 600.0, 0.6))
                       .add(Layer(Wave::SINE, 0.0, 0.3, 600.0).glide_to(300.0).env(0.005, 0.1).level(0.25))
                       .in_room(0.1, 0.3));
    // The glide reaches 120 at 0.5, exactly when the thump starts; change one time and the landing
    // no longer meets the fall.
    list.push_back(
        make("fall")
            .add(Layer(Wave::TRIANGLE, 0.0, 0.55, 700.0).glide_to(120.0, 0.5).env(0.01, 0.0, 1.0, 0.1).level(0.5))
            .add(K::thump(0.5, 125.0, 45.0, 0.1, 1.0))
            .in_room(0.2, 0.45));
    // The run starts notes at 0, 0.13 and 0.26. A strict next step would be 0.39, but the closing
    // chord waits until 0.42, a small breath before the arrival. All seven closing layers share
    // that time.
    list.push_back(make("victory")
                       .add(run({"C5", "E5", "G5"}, 0.0, 0.13,
                                [](double at, double f) { return K::brass(at, f, 0.16, 0.55, 1.3); }))
                       .add(K::brass(0.42, hz("C6"), 1.25, 0.6, 1.3))
                       .add(K::brass(0.42, hz("G5"), 1.25, 0.35))
                       .add(K::brass(0.42, hz("E5"), 1.25, 0.3))
                       .add(K::brass(0.42, hz("C4"), 1.25, 0.3))
                       .add(K::drum(0.42, 75.0, 0.7, 0.2))
                       .add(K::cymbal(0.42, 0.25, 0.7))
                       .add(K::bell(0.42, hz("C7"), 0.2, 0.4))
                       .in_room(0.32, 0.65));
    // Four notes fall by semitones, G4, F#4, F4, E4, one every 0.38 s. The brass notes are given
    // 0.36, which leaves a short gap between them. The last, at 1.14, is a raw saw layer because
    // it needs its own vibrato and a slowly closing filter; the pad doubles it an octave lower for
    // the same 0.95 s.
    list.push_back(make("defeat")
                       .add(K::brass(0.0, hz("G4"), 0.36, 0.6, 0.8))
                       .add(K::brass(0.38, hz("F#4"), 0.36, 0.6, 0.8))
                       .add(K::brass(0.76, hz("F4"), 0.36, 0.6, 0.8))
                       .add(Layer(Wave::SAW, 1.14, 0.95, hz("E4"))
                                .spread(6)
                                .lowpass(900.0, 500.0)
                                .vibrato(5.0, 0.3)
                                .env(0.03, 0.6, 0.4, 0.3)
                                .level(0.6))
                       .add(K::pad(1.14, hz("E3"), 0.95, 0.25))
                       .in_room(0.3, 0.6));
    return list;
}

std::vector<EffectRecipe> prize_effects() {
    std::vector<EffectRecipe> list;
    // Each note is given 0.18 s but the next follows after 0.075, so neighbours overlap. The
    // closing B6 comes at 0.38, just after the regular step of 0.375.
    list.push_back(make("prize_coin")
                       .add(run({"E6", "G6", "B6", "E6", "G6"}, 0.0, 0.075,
                                [](double at, double f) { return K::chip(at, f, 0.18, 0.4); }))
                       .add(K::chip(0.38, hz("B6"), 0.5, 0.5))
                       .add(K::bell(0.38, hz("E7"), 0.25, 0.3))
                       .in_room(0.25, 0.45));
    // The notes spell E major, with G#7 on top as the third. The pad on E5 and a very quiet high
    // noise last 0.9 s and fill in behind the bells.
    list.push_back(
        make("prize_gem")
            .add(run({"E6", "B6", "E7", "G#7"}, 0.0, 0.06,
                     [](double at, double f) { return K::bell(at, f, 0.5, 0.35); }))
            .add(Layer(Wave::NOISE, 0.0, 0.9, 1.0).highpass(8000.0).env(0.15, 0.2, 0.0, 0.3).level(0.06).seeded(23))
            .add(K::pad(0.0, hz("E5"), 0.9, 0.1))
            .in_room(0.4, 0.65));
    // A G major run with starts at 0, 0.08 and 0.16; G6 and the two mallets land on the next step,
    // 0.24.
    list.push_back(
        make("prize_item")
            .add(run({"G5", "B5", "D6"}, 0.0, 0.08, [](double at, double f) { return K::chip(at, f, 0.12, 0.45); }))
            .add(K::chip(0.24, hz("G6"), 0.6, 0.5))
            .add(K::mallet(0.24, hz("G5"), 0.5, 0.3))
            .add(K::mallet(0.24, hz("D5"), 0.35, 0.3))
            .in_room(0.28, 0.5));
    // Eight notes of a five-note scale, from 0.05 at steps of 0.04: the last starts at 0.33 and
    // the held chord at 0.37, one step on. The whoosh starts at 0.0 and leads into the run.
    list.push_back(make("prize_skin")
                       .add(K::whoosh(0.0, 0.45, 500.0, 4000.0, 0.45))
                       .add(run({"C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6"}, 0.05, 0.04,
                                [](double at, double f) { return K::pluck(at, f, 0.45, 0.5, 5000.0); }))
                       .add(K::pad(0.37, hz("C5"), 0.9, 0.12))
                       .add(K::pad(0.37, hz("E5"), 0.9, 0.1))
                       .add(K::pad(0.37, hz("B5"), 0.9, 0.08))
                       .add(K::bell(0.37, hz("G6"), 0.5, 0.4))
                       .in_room(0.4, 0.7));
    // The whoosh is 0.45 s long and hands over to a D major chord at 0.45. The bells spell the
    // same chord two octaves up, from 0.5 to 0.71, after the chord has begun, so they are not
    // buried under its start.
    list.push_back(make("rank_up")
                       .add(K::whoosh(0.0, 0.45, 500.0, 6000.0, 0.35))
                       .add(K::drum(0.45, 70.0, 0.8, 0.2))
                       .add(K::brass(0.45, hz("D4"), 1.1, 0.3, 1.3))
                       .add(K::brass(0.45, hz("F#4"), 1.1, 0.28, 1.3))
                       .add(K::brass(0.45, hz("A4"), 1.1, 0.28, 1.3))
                       .add(K::brass(0.45, hz("D5"), 1.1, 0.3, 1.3))
                       .add(K::cymbal(0.45, 0.3, 0.7))
                       .add(run({"D6", "F#6", "A6", "D7"}, 0.5, 0.07,
                                [](double at, double f) { return K::bell(at, f, 0.3, 0.3); }))
                       .in_room(0.32, 0.65));
    return list;
}
}  // namespace

std::vector<EffectRecipe> effect_recipes() {
    std::vector<EffectRecipe> all;
    // A group reaches the caller only by being named in this list. The entries are function
    // addresses and must share one signature for the list's type to be deduced.
    for (auto* group : {&interface_effects, &board_effects, &battle_effects, &battle_end_effects, &prize_effects}) {
        std::vector<EffectRecipe> part = (*group)();
        all.insert(all.end(), part.begin(), part.end());
    }
    // Sorting makes the result independent of the order of groups and entries above. Names should
    // be unique: the sort is not stable, so two equal names would both stay, in no fixed order.
    std::sort(all.begin(), all.end(), [](const EffectRecipe& a, const EffectRecipe& b) { return a.name < b.name; });
    return all;
}

}  // namespace soundgen
