#pragma once
// HBoxContainer: a row of controls, left to right.

#include "engine/ui/box_container.h"

namespace engine {

class HBoxContainer : public BoxContainer {
public:
    explicit HBoxContainer(std::string name = "HBoxContainer") : BoxContainer(false, std::move(name)) {}
};

}  // namespace engine
