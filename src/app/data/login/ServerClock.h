#pragma once

#include <cstdint>

namespace game {

/// The clock of every countdown, validity and daily limit.
class ServerClock {
public:
    /// Seconds since the epoch.
    virtual int64_t getSvrTime() const = 0;

protected:
    ~ServerClock() = default;
};

}  // namespace game
