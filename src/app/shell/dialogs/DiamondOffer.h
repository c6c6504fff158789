#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"

namespace game {

/// Asks the question over the running scene for `asker`, or says that the player's diamonds do not suffice. `buy`
/// runs on yes while the asker lives.
void offerForDiamonds(const engine::Node& asker, int64_t price, std::string_view question, engine::Callback buy);

}  // namespace game
