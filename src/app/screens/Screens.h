#pragma once

#include "app/shell/ScreenRegistry.h"

namespace game {

/// Every scene, view and hub layer of the game, by the name that navigation asks for.
ScreenRegistry makeScreenRegistry();

}  // namespace game
