// soundgen: writes the game's sound effects and songs from the recipe
// tables, and prints the level of every file as the game will decode it.
//
//   soundgen ASSETS_DIR [NAME...]
//
// With names, only those effects or songs are made. Exits non-zero when a
// file cannot be written or the levels leave the agreed range.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "effect_maker.h"
#include "effect_recipe.h"
#include "mastering.h"
#include "ogg_writer.h"
#include "song_maker.h"
#include "song_recipe.h"

namespace {
using namespace soundgen;

// FNV-1a hash of the name, so a file gets the same stream serial on each run and different names
// very likely get different ones. The cast keeps bytes above 127 from being sign-extended into the
// upper bits.
std::uint32_t serial_for(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// An empty set means no names were given, which selects everything.
bool wanted(const std::set<std::string>& only, const std::string& name) { return only.empty() || only.count(name); }

// Writes, decodes again and prints one line; false when writing failed.
bool publish(const std::filesystem::path& file, const std::string& name, const std::vector<float>& samples, int rate,
             float quality, Levels& decoded) {
    if (!OggWriter::write(file.string(), samples, rate, quality, serial_for(name))) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    int read_rate = 0;
    std::vector<float> back = OggWriter::read(file.string(), read_rate);
    // The printed figures and the range checks in main use the samples read back from the file,
    // not the ones handed to the writer.
    decoded = Mastering::measure(back, read_rate);
    std::printf("%-22s %7.2f s  peak %6.2f dBFS  rms %6.2f dBFS  loudness %6.2f  %7ju bytes\n", name.c_str(),
                decoded.seconds, decoded.peak_db, decoded.rms_db, decoded.loudness_db,
                static_cast<std::uintmax_t>(std::filesystem::file_size(file)));
    return true;
}
}  // namespace

// Makes the effects first, then the songs, and carries on after a failure so one run reports every
// problem. Returns 2 for missing arguments, 1 if a write or a range check failed, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: soundgen ASSETS_DIR [NAME...]\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    // The check on argc above keeps this range valid; with just the directory given it is empty.
    std::set<std::string> only(argv + 2, argv + argc);
    const std::filesystem::path sfx_dir = assets / "audio" / "sfx";
    const std::filesystem::path song_dir = assets / "audio" / "songs";
    std::filesystem::create_directories(sfx_dir);
    std::filesystem::create_directories(song_dir);

    bool ok = true;
    // The extreme start values give way to the first effect measured; `loudest` still at -1e9
    // later means no effect was selected, and the summary is skipped.
    double quietest = 1e9, loudest = -1e9, highest_peak = -1e9;
    for (const EffectRecipe& recipe : effect_recipes()) {
        if (!wanted(only, recipe.name)) continue;
        Levels levels;
        ok &= publish(sfx_dir / (recipe.name + ".ogg"), recipe.name, EffectMaker::render(recipe), EffectMaker::RATE,
                      0.4f, levels);
        quietest = std::min(quietest, levels.loudness_db);
        loudest = std::max(loudest, levels.loudness_db);
        highest_peak = std::max(highest_peak, levels.peak_db);
    }
    if (loudest > -1e9) {
        std::printf("effects: loudness %.2f .. %.2f (spread %.2f dB), highest peak %.2f dBFS\n", quietest, loudest,
                    loudest - quietest, highest_peak);
        // Effects are judged as a group: loudness from -18 to -14.5 spreads 3.5 dB and fails. With
        // names given, just the selected effects are compared.
        if (loudest - quietest > 3.0 || highest_peak > -2.5) {
            std::fprintf(stderr, "effect levels out of range\n");
            ok = false;
        }
    }
    for (const SongRecipe& recipe : song_recipes()) {
        if (!wanted(only, recipe.name)) continue;
        Levels levels;
        ok &= publish(song_dir / (recipe.name + ".ogg"), recipe.name, SongMaker::render(recipe), SongMaker::RATE,
                      SongMaker::QUALITY, levels);
        // Songs are judged one by one, on length and peak, and not against each other's loudness.
        if (levels.seconds < 60.0 || levels.seconds > 120.0 || levels.peak_db > -2.5) {
            std::fprintf(stderr, "song %s out of range\n", recipe.name.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
