#pragma once

#include <string_view>

namespace game {

/// Values of the `grade` column.
namespace GRADE {
inline constexpr int ZHI = 1, BING = 2, QIANG = 3, XIONG = 4, KUANG = 5, SHEN = 6;
}

/// Values of the `career` column.
namespace CAREER {
inline constexpr int ANSHA = 1, BAIREN = 2, ZHUIJI = 3, SHOUHU = 4, JIMOU = 5;
}

enum class HpState {
    NORMAL,      ///< half or more
    QINGSHANG,   ///< a light wound: a quarter or more
    ZHONGSHANG,  ///< a heavy wound
    DEAD,
};

constexpr std::string_view nameOf(HpState state) {
    constexpr std::string_view kNames[] = {"normal", "qingshang", "zhongshang", "dead"};
    return kNames[static_cast<int>(state)];
}

}  // namespace game
