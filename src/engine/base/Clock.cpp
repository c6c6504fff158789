/*
 * Reads the system clock in fractional seconds and splits whole seconds into local calendar
 * fields.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

LocalTime localTime(int64_t secondsSinceEpoch) {
    const std::time_t time = secondsSinceEpoch;
    std::tm fields{};
    // A failed conversion, or a year past 9999 + 1900 = 11899, gives all zeros.
    if (!localtime_r(&time, &fields) || fields.tm_year > 9999) return {};
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

}  // namespace engine
