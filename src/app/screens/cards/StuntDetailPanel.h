#pragma once

#include "engine/ui/Layout.h"

namespace game {

/// Says what a stunt does, until a tap removes it. "LockBtn" and "UnLockBtn" start hidden.
class StuntDetailPanel : public engine::Layout {
public:
    explicit StuntDetailPanel(int stuntId);
};

}  // namespace game
