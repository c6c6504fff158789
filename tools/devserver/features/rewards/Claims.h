#pragma once

#include "devserver/Player.h"

namespace devserver {

inline constexpr char kNotEarnedTip[] = "尚未達成領取條件";
inline constexpr char kAlreadyBoughtTip[] = "已經購買過了";

/// Enters a reward among those claimed; refuses one that is there already or is not earned.
inline void claimOnce(google::protobuf::RepeatedField<int32_t>& claimed, int id, bool earned) {
    if (contains(claimed, id)) refuse(kAlreadyClaimedTip);
    if (!earned) refuse(kNotEarnedTip);
    claimed.Add(id);
}

}  // namespace devserver
