#pragma once

#include "engine/base/Subscription.h"

namespace game {

/// Fetches the notice into `GAME_NOTICE`. A failure, or a field that the reply lacks, leaves the text as it was.
engine::Subscription downloadGameNotice();

}  // namespace game
