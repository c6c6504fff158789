#pragma once

#include "app/data/campaign/FeatureUnlock.h"

namespace game {

/// Whether the feature is open; when it is not, a toast says which section opens it.
bool passGate(const FeatureGate& gate);

}  // namespace game
