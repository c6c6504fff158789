#pragma once

#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

/// Says what a stunt does, until a tap removes it. "LockBtn" and "UnLockBtn" start hidden.
class StuntDetailPanel : public Layout {
public:
    explicit StuntDetailPanel(int stuntId);
};

}  // namespace game
