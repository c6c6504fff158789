#pragma once

#include <string_view>

#include "app/shell/widgets/ItemIcon.h"

/// What the reward screens draw alike: a slot, a claim button with its marks, a red dot.
namespace game {

/// Puts the reward's icon in the middle of a slot, behind its labels, in place of an earlier one.
/// Null for a reward without an icon.
engine::Node* createIconByType(engine::Node& slot, const db::Reward& reward, IconScales scales);
/// The same for a slot of the gift centre, which hides while it is empty and where a card carries her name.
void showGiftIcon(engine::Node& slot, const db::Reward& reward, float armScale);

enum class ClaimState { Locked, Claimable, Claimed };

constexpr ClaimState claimStateOf(bool earned, bool claimed) {
    return claimed ? ClaimState::Claimed : earned ? ClaimState::Claimable : ClaimState::Locked;
}

/// The names of a row's widgets that tell whether it can be claimed.
struct ClaimWidgets {
    std::string_view button;
    std::string_view lockedMark;
    std::string_view claimedMark;
    /// Whether a locked row shows its button dimmed rather than not at all.
    bool dimsButton = false;
};

void showClaimState(engine::Node& row, const ClaimWidgets& widgets, ClaimState state);

/// Hides a red dot, or shows it going between two scales, a second each way.
void setPulsing(engine::Node& dot, bool shown, float firstScale, float secondScale);

}  // namespace game
