/*
 * Maps model ids to factories and caches what they make. A lookup first tries the cache, then the
 * factory list, and stores the result even when it is null, so has, build and design share one
 * path. Changing the list also has to drop the cached entry of that id, or lookups would go on
 * returning the old answer. All calls work on one shared registry without locking, so callers must
 * not change it from several threads at once.
 */
#include "models/vinyl/vinyl_catalog.h"

#include <map>
#include <utility>

#include "models/vinyl/designs/begu_ganjang_design.h"
#include "models/vinyl/designs/buto_ijo_design.h"
#include "models/vinyl/designs/char_boy_design.h"
#include "models/vinyl/designs/char_boy_modern_design.h"
#include "models/vinyl/designs/elder_design.h"
#include "models/vinyl/designs/gatotkaca_design.h"
#include "models/vinyl/designs/gatotkaca_modern_design.h"
#include "models/vinyl/designs/hantu_kupuk_design.h"
#include "models/vinyl/designs/kuntilanak_design.h"
#include "models/vinyl/designs/kuyang_design.h"
#include "models/vinyl/designs/leak_design.h"
#include "models/vinyl/designs/makhluk_rimba_design.h"
#include "models/vinyl/designs/malin_kundang_design.h"
#include "models/vinyl/designs/nyi_roro_kidul_design.h"
#include "models/vinyl/designs/nyi_roro_kidul_modern_design.h"
#include "models/vinyl/designs/parakang_design.h"
#include "models/vinyl/designs/suanggi_design.h"
#include "models/vinyl/designs/timun_mas_design.h"
#include "models/vinyl/designs/timun_mas_modern_design.h"
#include "models/vinyl/designs/trader_design.h"
#include "models/vinyl/designs/villager_1_design.h"
#include "models/vinyl/designs/villager_2_design.h"
#include "models/vinyl/designs/villager_3_design.h"
#include "models/vinyl/vinyl_design.h"
#include "models/vinyl/vinyl_figure.h"

namespace varendali {

namespace {

// Gives every design class the same plain function type, so the table can hold them side by side.
// The result is later destroyed through VinylDesign, which therefore needs a virtual destructor.
template <class D>
std::unique_ptr<VinylDesign> make() {
    return std::make_unique<D>();
}

// The game's figures, one design per model id of CharacterModels, in its order.
std::vector<std::pair<std::string, VinylCatalog::Factory>> builtin() {
    // The order here is the order ids() reports, and each id must appear once because a search
    // stops at the first match.
    return {
        {"char_boy", make<CharBoyDesign>},
        {"malin_kundang", make<MalinKundangDesign>},
        {"gatotkaca", make<GatotkacaDesign>},
        {"timun_mas", make<TimunMasDesign>},
        {"nyi_roro_kidul", make<NyiRoroKidulDesign>},
        {"kuntilanak", make<KuntilanakDesign>},
        {"skin_char_boy_modern", make<CharBoyModernDesign>},
        {"skin_gatotkaca_modern", make<GatotkacaModernDesign>},
        {"skin_nyi_roro_kidul_modern", make<NyiRoroKidulModernDesign>},
        {"skin_timun_mas_modern", make<TimunMasModernDesign>},
        {"monster_buto_ijo", make<ButoIjoDesign>},
        {"monster_leak", make<LeakDesign>},
        {"monster_suanggi", make<SuanggiDesign>},
        {"monster_begu_ganjang", make<BeguGanjangDesign>},
        {"monster_kuyang", make<KuyangDesign>},
        {"monster_hantu_kupuk", make<HantuKupukDesign>},
        {"monster_parakang", make<ParakangDesign>},
        {"monster_makhluk_rimba", make<MakhlukRimbaDesign>},
        {"npc_elder", make<ElderDesign>},
        {"npc_trader", make<TraderDesign>},
        {"npc_villager_1", make<Villager1Design>},
        {"npc_villager_2", make<Villager2Design>},
        {"npc_villager_3", make<Villager3Design>},
    };
}

// The factories are a vector to keep registration order; the map's transparent comparison lets a
// string_view be looked up without building a string.
struct Registry {
    std::vector<std::pair<std::string, VinylCatalog::Factory>> factories = builtin();
    // Made designs, and misses as nullptr; both kept for the whole run.
    std::map<std::string, std::shared_ptr<const VinylDesign>, std::less<>> designs;
};

// The registry is created on first use, so it is ready even for a call made while other static
// objects are being initialised.
Registry& registry() {
    static Registry r;
    return r;
}

VinylCatalog::Factory factory_of(std::string_view model_id) {
    for (const auto& [id, factory] : registry().factories)
        if (id == model_id) return factory;
    return nullptr;
}

}  // namespace

// A null factory and an unknown id both end as a stored nullptr. If a factory throws, nothing is
// stored and the next request tries again.
std::shared_ptr<const VinylDesign> VinylCatalog::design(std::string_view model_id) {
    auto& designs = registry().designs;
    if (auto it = designs.find(model_id); it != designs.end()) return it->second;
    Factory factory = factory_of(model_id);
    std::shared_ptr<const VinylDesign> made = factory ? factory() : nullptr;
    designs.emplace(std::string(model_id), made);
    return made;
}

// Asking is not free of effects: the first call for an id makes its design, or records the miss.
bool VinylCatalog::has(std::string_view model_id) { return design(model_id) != nullptr; }

// Each call creates a new figure, but figures of one id share the design, which lives as long as
// any of them or the cache holds it.
std::unique_ptr<VinylFigure> VinylCatalog::build(std::string_view model_id) {
    auto d = design(model_id);
    return d ? VinylFigure::create(model_id, std::move(d)) : nullptr;
}

std::vector<std::string> VinylCatalog::ids() {
    std::vector<std::string> out;
    for (const auto& entry : registry().factories) out.push_back(entry.first);
    return out;
}

// Replacing an id keeps its place in the order, while a new id goes to the end. Figures already
// built keep the design they hold.
void VinylCatalog::register_design(std::string model_id, Factory factory) {
    auto& r = registry();
    // Clears a made design as well as a miss; without this the new factory would not be called for
    // an id requested before.
    if (auto it = r.designs.find(model_id); it != r.designs.end()) r.designs.erase(it);
    for (auto& entry : r.factories)
        if (entry.first == model_id) {
            entry.second = factory;
            return;
        }
    // The id is moved only here, after the last comparison that reads it.
    r.factories.emplace_back(std::move(model_id), factory);
}

void VinylCatalog::unregister_design(std::string_view model_id) {
    auto& r = registry();
    std::erase_if(r.factories, [&](const auto& entry) { return entry.first == model_id; });
    // The cached design must go too, or design() would still find it after its factory is gone.
    if (auto it = r.designs.find(model_id); it != r.designs.end()) r.designs.erase(it);
}

void VinylCatalog::reset() {
    auto& r = registry();
    // Both halves are reset together: fresh factories with old cached designs would still serve
    // replaced figures.
    r.factories = builtin();
    r.designs.clear();
}

}  // namespace varendali
