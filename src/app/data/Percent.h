#pragma once

#include <algorithm>
#include <cstdint>

namespace game {

/// floor(part × 100 / whole); 0 for a whole of 0 or less.
constexpr int64_t percentOf(int64_t part, int64_t whole) {
    if (whole <= 0) return 0;
    const int64_t scaled = part * 100;
    return scaled / whole - (scaled % whole < 0 ? 1 : 0);
}

/// `percentOf` held within 0 to 100, for a bar.
constexpr int barPercent(int64_t part, int64_t whole) {
    return static_cast<int>(std::clamp<int64_t>(percentOf(part, whole), 0, 100));
}

}  // namespace game
