#pragma once
// VinylCatalog is the registry of toy-figure designs by model id. The
// design object of an id is made on its first request and then shared by
// every figure of that id; an id without a design is remembered as a miss
// and never looked up again. Adding a design under a new id (the table in
// vinyl_catalog.cpp, or `register_design`) is all it takes to add a
// procedural model: CharacterModels then reports and builds it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varendali {

class VinylDesign;
class VinylFigure;

class VinylCatalog {
public:
    using Factory = std::unique_ptr<VinylDesign> (*)();

    VinylCatalog() = delete;

    static bool has(std::string_view model_id);
    // The shared design of the id, or nullptr.
    static std::shared_ptr<const VinylDesign> design(std::string_view model_id);
    // A new figure of the id's design, or nullptr when there is none.
    static std::unique_ptr<VinylFigure> build(std::string_view model_id);
    // The registered ids, in registration order.
    static std::vector<std::string> ids();

    // Registers (or replaces) the design of an id, forgetting any earlier miss.
    static void register_design(std::string model_id, Factory factory);
    // Takes an id's design away (tests of the imported-model fallback).
    static void unregister_design(std::string_view model_id);
    // Back to the game's own designs, with every made design and miss forgotten.
    static void reset();
};

}  // namespace varendali
