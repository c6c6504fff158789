#pragma once

#include <cstdint>

namespace devserver {

inline constexpr int64_t kMinute = 60;
inline constexpr int64_t kHour = 60 * kMinute;
inline constexpr int64_t kDay = 24 * kHour;

// Days begin at midnight in this machine's time zone, as the client's calendar does.

int64_t nextMidnight(int64_t time);
/// The midnight that begins the next Monday.
int64_t nextWeekStart(int64_t time);

}  // namespace devserver
