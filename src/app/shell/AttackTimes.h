#pragma once

namespace game {

/// The battle's timings, in seconds.
struct AttackTimes {
    double attackTime = 1.2;
    double hitCardTime = 1.2;
    double huixinTime = 1.4;
    double huixinTotalTime = 4.5;
    double normalTotalTime = 4;
    double shakeTime = 1.2;
    double zhenjianTotalTime = 10;
};

namespace Common {

/// The same table for every caller.
inline const AttackTimes& getAttackTimeManage() {
    static constexpr AttackTimes kTimes;
    return kTimes;
}

}  // namespace Common
}  // namespace game
