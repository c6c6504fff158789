#pragma once

#include <functional>

#include "app/data/equipment/Arm.h"
#include "engine/ui/Layout.h"

namespace game {

/// A row of the arm picker: icon, name, the first six bonuses and the button that picks it.
class ArmLayer : public engine::Layout {
public:
    explicit ArmLayer(const Arm& arm);

    /// A press that goes on to drag the list does not call it.
    void setEquipCallFunc(std::function<void(Wid armWid)> callback);

private:
    Wid armWid_;
};

}  // namespace game
