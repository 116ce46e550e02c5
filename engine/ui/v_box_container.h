#pragma once
// VBoxContainer: a column of controls, top to bottom.

#include "engine/ui/box_container.h"

namespace engine {

class VBoxContainer : public BoxContainer {
public:
    explicit VBoxContainer(std::string name = "VBoxContainer") : BoxContainer(true, std::move(name)) {}
};

}  // namespace engine
