#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Scheduler.h"

namespace game {

/// Asks the question over the running scene, or says that the player's diamonds do not suffice. `buy` runs on yes.
void offerForDiamonds(int64_t price, std::string_view question, engine::Callback buy);

}  // namespace game
