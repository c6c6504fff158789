#pragma once

namespace game {

class CardManager;

/// Whether a team meets a road's condition 1 to 30 with its value. An odd id asks that the team reach the value, and
/// the even id after it that it does not. Any other id is never met.
bool meetsRoadCondition(const CardManager& cards, int team, int conditionId, int value);

}  // namespace game
