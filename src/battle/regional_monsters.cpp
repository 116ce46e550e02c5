/*
 * Stores the creature rows and picks one by island number or island name, falling back to WILD so
 * that a caller gets a usable row in every case. Name lookups are first turned into an island
 * number, so both routes end in for_island. pick_intro then draws an opening line from whichever
 * row was chosen.
 */
#include "battle/regional_monsters.h"

#include "board/board_maps.h"

namespace varendali {

namespace {
engine::Color hex(const char* text) { return engine::Color::hex(text); }
}  // namespace

// Rows are found by their island field, not by position. Each needs its own island, since
// for_island stops at the first match.
const std::array<CreatureRow, 6> RegionalMonsters::BY_ISLAND = {{
    {"begu_ganjang",
     "Begu Ganjang",
     "Batak Toba",
     hex("3c4152"),
     "Tangan Ganjang",
     {{"Ise ho, na ro tu huta on?"}, {"Hupangan ma ho sadari on!"}, {"Unang lao jolo, dongan!"}},
     {"Ale amang... talu ma ahu!"},
     BoardMaps::SUMATRA},
    {"buto_ijo",
     "Buto Ijo",
     "Jawa",
     hex("3f8f3a"),
     "Gebug Buta",
     {{"Hoaaa! Ambune manungsa!"}, {"Kowe arep tak pangan!"}, {"Aja mlayu, bocah cilik!"}},
     {"Adhuh biyung... aku kalah!"},
     BoardMaps::JAVA},
    {"kuyang",
     "Kuyang",
     "Banjar",
     hex("8c2f39"),
     "Terkam Kuyang",
     {{"Hihihi... ikam handak ka mana?"}, {"Darah ikam harum banar!"}, {"Jangan balari, kada baguna!"}},
     {"Aduhai... ulun kalah!"},
     BoardMaps::KALIMANTAN},
    {"leak",
     "Leak",
     "Bali",
     hex("a8322a"),
     "Bola Api Leak",
     {{"Nyen ento teka peteng-peteng?"}, {"Cai lakar amah gelah!"}, {"Eda malaib, cai!"}},
     {"Aduh dewa ratu... gelah kalah!"},
     BoardMaps::NUSA_TENGGARA},
    {"suanggi",
     "Suanggi",
     "Melayu Ambon",
     hex("5d3a7a"),
     "Kutuk Suanggi",
     {{"Ale mau pi mana, hah?"}, {"Beta su lia ale dari jao!"}, {"Ale seng bisa lari dari beta!"}},
     {"Aduh sio... beta kalah!"},
     BoardMaps::MALUKU},
    {"hantu_kupuk",
     "Hantu Kupuk",
     "Melayu Papua",
     hex("e8e4da"),
     "Tabrak Kupuk",
     {{"Ko siapa, datang ganggu sa?"}, {"Sa su tunggu ko dari tadi!"}, {"Ko jang lari e!"}},
     {"Aduh mama e... sa kalah!"},
     BoardMaps::PAPUA},
}};

// for_island searches only BY_ISLAND, so the boss is never returned by a lookup and has to be
// taken from BOSS directly.
const CreatureRow RegionalMonsters::BOSS = {
    "parakang",
    "Parakang",
    "Makassar",
    hex("6b4a2f"),
    "Wujud Parakang",
    {{"Apa nuboya anrinni?"}, {"Kukanreko sallang!"}, {"Tena nulle lari, kodong!"}},
    {"Ammak... talo'ma' nakke!"},
    -1};

// Having no lines, this row makes pick_intro return the empty line, so a wild creature opens a
// battle silently.
const CreatureRow RegionalMonsters::WILD = {"makhluk_rimba", "Makhluk Rimba", "", hex("7a5a3a"), "", {}, {}, -1};

CreatureRow RegionalMonsters::for_island(int island) {
    for (const CreatureRow& row : BY_ISLAND)
        if (row.island == island) return row;
    return WILD;
}

CreatureRow RegionalMonsters::for_region(int island) { return for_island(island); }

CreatureRow RegionalMonsters::for_region(std::string_view island_name) {
    // The index into ISLAND_NAMES is itself the island number. A name that matches an island
    // without a creature row still ends in WILD, through for_island.
    for (int island = 0; island < BoardMaps::ISLAND_COUNT; ++island)
        if (island_name == BoardMaps::ISLAND_NAMES[island]) return for_island(island);
    return WILD;
}

SpeechLine RegionalMonsters::pick_intro(const CreatureRow& row, engine::Rng& rng) {
    // Without this check an empty list would make last -1 and leave no valid index to draw. With
    // three lines last is 2, and the draw picks index 0, 1 or 2.
    if (row.lines.empty()) return {};
    auto last = static_cast<std::int64_t>(row.lines.size()) - 1;
    return row.lines[static_cast<std::size_t>(rng.randi_range(0, last))];
}

}  // namespace varendali
