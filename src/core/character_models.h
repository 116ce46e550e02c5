#pragma once
// CharacterModels is the catalog of character figures by model id: the
// seat's own hero, the folklore characters and their skins, the creatures
// and the villagers, each with the content file of its imported model and,
// for creatures and villagers, a uniform scale.
//
// This holds the catalog's data: the ids the match stores (in the seats'
// models, the fighters' model ids) and the table behind them. Building
// figures and choosing their clips build on it.

#include <array>
#include <optional>
#include <string_view>

namespace varendali {

class CharacterModels {
public:
    CharacterModels() = delete;

    // Character and model id of each seat's own hero; a seat's or the
    // profile's model_for turns it into the worn skin's model.
    static constexpr const char* AVATAR = "char_boy";

    struct ModelRow {
        const char* id;
        const char* path;  // the imported model in the game's content
        // Creatures and villagers are scaled uniformly; heroes, characters
        // and skins have none and get their head lifted instead.
        std::optional<float> scale;
    };
    static const std::array<ModelRow, 23> MODELS;

    // The row of a listed id, or nullptr.
    static const ModelRow* row_for(std::string_view model_id);
};

}  // namespace varendali
