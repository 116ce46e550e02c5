// The screens the layout test opens at every landscape size. Add a line for
// each new screen: a name and a factory building it for a window size.

#include <memory>

#include "engine/ui/center_container.h"
#include "support/layout_check.h"
#include "ui/language_picker.h"

namespace testing_support {

namespace {

// A panel shown centred over the whole window, as the title and lobby show it.
template <class Panel>
std::unique_ptr<engine::Node> centred(engine::Vec2) {
    auto holder = std::make_unique<engine::CenterContainer>("Centred");
    holder->set_anchors_preset(engine::Control::Preset::FULL_RECT);
    holder->add<Panel>();
    return holder;
}

const CheckedScreen SCREENS[] = {
    {"language_picker", centred<varendali::LanguagePicker>},
};

}  // namespace

std::span<const CheckedScreen> checked_screens() { return SCREENS; }

}  // namespace testing_support
