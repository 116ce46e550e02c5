/*
 * Forwards the core figure interface to the model code: design lookups and builds go to
 * VinylCatalog, head lifts to HeadLift and clip baking to Retarget, so code that includes
 * core/figure_kit.h need not include the headers of those three.
 */
#include "core/figure_kit.h"

#include "engine/three/animation.h"
#include "models/head_lift.h"
#include "models/retarget.h"
#include "models/vinyl/vinyl_catalog.h"
#include "models/vinyl/vinyl_figure.h"

namespace varendali {

bool FigureKit::has_design(std::string_view model_id) { return VinylCatalog::has(model_id); }

std::unique_ptr<engine::Node3D> FigureKit::build_design(std::string_view model_id) {
    return VinylCatalog::build(model_id);
}

void FigureKit::lift_head(engine::Node* model) { HeadLift::attach(model); }

std::shared_ptr<engine::Animation> FigureKit::retarget_clip(engine::Node& source_root, std::string_view clip_name,
                                                            engine::Node& target_root) {
    return Retarget::clip(source_root, clip_name, target_root);
}

}  // namespace varendali
