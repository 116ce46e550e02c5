#pragma once
// SkinCatalog is the table of skins: alternate figures of one character,
// bought once with diamonds and then worn or taken off at will. A skin
// changes only the figure that stands for its character; the profile asks
// `model_for` wherever a figure is built.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_map.h"

namespace varendali {

// One skin; the empty record (no id) stands for "no such skin".
struct SkinRecord {
    std::string id;
    std::string character;   // the character id it belongs to
    std::string model;       // the model id of its figure
    std::string name;        // translation key of its display name
    std::int64_t price = 0;  // diamonds

    bool empty() const { return id.empty(); }
};

class SkinCatalog {
public:
    SkinCatalog() = delete;

    // Table order, which every list of skins follows.
    static const std::array<SkinRecord, 4> SKINS;

    // The empty record for an id that is not listed.
    static SkinRecord by_id(std::string_view skin_id);
    static std::vector<std::string> ids();
    static std::vector<SkinRecord> for_character(std::string_view character_id);
    // Characters that have skins, each once, in order of first appearance.
    static std::vector<std::string> characters();
    // The translated name; for an unlisted id, the id in title case with
    // underscores as spaces ("summer_hat" gives "Summer Hat").
    static std::string display_name(std::string_view skin_id);
    // The model of the skin worn for the character when the table knows it
    // as that character's skin; the character id itself otherwise.
    static std::string model_for(std::string_view character_id, const OrderedMap<std::string, std::string>& equipped);
    // The character of the skin with that model; the model id itself otherwise.
    static std::string character_of(std::string_view model_id);
    static bool is_skin_model(std::string_view model_id);
};

}  // namespace varendali
