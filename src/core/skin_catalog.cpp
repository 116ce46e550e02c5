/*
 * Holds the skin table and answers lookups by scanning it from the top, so the first matching row
 * wins. by_id reports an unknown skin as an empty record, which display_name and model_for test
 * before choosing their fallback.
 */
#include "core/skin_catalog.h"

#include <algorithm>

#include "core/text.h"

namespace varendali {

// The row count is fixed in the header and must change with the table: too small fails to compile,
// too large leaves empty records at the end.
const std::array<SkinRecord, 4> SkinCatalog::SKINS{{
    {"modern_char_boy", "char_boy", "skin_char_boy_modern", "SKIN_MODERN_CHAR_BOY", 250},
    {"modern_gatotkaca", "gatotkaca", "skin_gatotkaca_modern", "SKIN_MODERN_GATOTKACA", 350},
    {"modern_nyi_roro_kidul", "nyi_roro_kidul", "skin_nyi_roro_kidul_modern", "SKIN_MODERN_NYI_RORO_KIDUL", 350},
    {"modern_timun_mas", "timun_mas", "skin_timun_mas_modern", "SKIN_MODERN_TIMUN_MAS", 350},
}};

SkinRecord SkinCatalog::by_id(std::string_view skin_id) {
    for (const SkinRecord& skin : SKINS)
        if (skin.id == skin_id) return skin;
    return {};
}

std::vector<std::string> SkinCatalog::ids() {
    std::vector<std::string> out;
    for (const SkinRecord& skin : SKINS) out.push_back(skin.id);
    return out;
}

std::vector<SkinRecord> SkinCatalog::for_character(std::string_view character_id) {
    std::vector<SkinRecord> out;
    for (const SkinRecord& skin : SKINS)
        if (skin.character == character_id) out.push_back(skin);
    return out;
}

std::vector<std::string> SkinCatalog::characters() {
    std::vector<std::string> out;
    for (const SkinRecord& skin : SKINS)
        if (std::find(out.begin(), out.end(), skin.character) == out.end()) out.push_back(skin.character);
    return out;
}

std::string SkinCatalog::display_name(std::string_view skin_id) {
    SkinRecord skin = by_id(skin_id);
    if (!skin.empty()) return Text::of(skin.name);
    std::string out;
    bool word_start = true;
    for (char c : skin_id) {
        if (c == '_') {
            out += ' ';
            word_start = true;
            continue;
        }
        bool ascii_letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // Letter case is the single bit 0x20 in ASCII. Digits and other bytes pass unchanged but
        // still end the word start, so "2nd_hat" gives "2nd Hat".
        if (ascii_letter) c = word_start ? static_cast<char>(c & ~0x20) : static_cast<char>(c | 0x20);
        out += c;
        word_start = false;
    }
    return out;
}

std::string SkinCatalog::model_for(std::string_view character_id,
                                   const OrderedMap<std::string, std::string>& equipped) {
    const std::string* worn = equipped.find(std::string(character_id));
    if (worn) {
        SkinRecord skin = by_id(*worn);
        // An equipped entry may name another character's skin: char_boy wearing "modern_timun_mas"
        // still gets the model "char_boy".
        if (!skin.empty() && skin.character == character_id) return skin.model;
    }
    return std::string(character_id);
}

std::string SkinCatalog::character_of(std::string_view model_id) {
    for (const SkinRecord& skin : SKINS)
        if (skin.model == model_id) return skin.character;
    return std::string(model_id);
}

// Relies on character_of returning unknown ids unchanged, so no row may use its character id as
// its model.
bool SkinCatalog::is_skin_model(std::string_view model_id) { return character_of(model_id) != model_id; }

}  // namespace varendali
