#pragma once

// What the header of every model needs.

#include <cstdint>

#include "engine/base/EventSource.h"
#include "wire/Declarations.h"

namespace game {

class LoadingProgress;
class Net;
class ServerClock;
struct PlayerRecord;

/// The server's id of one owned card or arm; never 0.
using Wid = int64_t;

}  // namespace game
