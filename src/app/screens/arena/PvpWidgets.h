#pragma once

#include <functional>
#include <string>

#include "app/data/cards/PlayerCard.h"
#include "engine/scene/Node.h"

namespace game {

// What the arena's panels draw alike.

/// The number, or "2000+" below the ladder's end.
std::string rankText(int rank);
std::string tierBadge(int tier);
std::string tierTitle(int tier);

/// Fills "WinNum", "FailNum", "WinRate" and "GloryNum".
void drawRecord(engine::Node& root, int wins, int losses, int winRate, int gloryPerHour);

/// "Slot_1" to "Slot_6" of a team panel.
engine::Node& teamSlot(engine::Node& panel, int number);
/// Lights so many of a slot's five stars.
void drawStars(engine::Node& slot, int count);
/// Fills the slots of a team panel and tags each "editIcon" with its card's world id, or 0.
void drawTeam(engine::Node& panel, const CardList& team);
/// Makes the slots tappable. `onEdit` gets the world id that the slot then holds.
void onSlotTapped(engine::Node& panel, const std::function<void(Wid)>& onEdit);

int totalLevel(const CardList& team);

}  // namespace game
