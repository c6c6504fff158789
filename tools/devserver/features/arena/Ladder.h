#pragma once

#include <vector>

#include "db/ArenaTables.h"
#include "proto/arena.pb.h"

namespace devserver {

class Player;

// Every account has a ladder of its own: the robots in the order of their ids, with the player somewhere among them.

/// The tier that a number of wins reaches.
int tierFor(int wins);

/// Refuses a rank that no robot holds.
const db::JjcRobotRow& robotAt(Player& player, int rank);
/// Draws a robot's rank a little above the player's, or below it at the very top, but never `except`.
int drawOpponentRank(Player& player, int except);

std::vector<cs::CardRecord> cardsOf(const db::JjcRobotRow& robot);
/// The robot's tier, and wins and losses that go with it.
cs::JjcBase recordOf(const db::JjcRobotRow& robot, int rank);
/// The player's own.
cs::JjcBase recordOf(Player& player);

/// The present state of a team's cards, healed.
std::vector<cs::CardRecord> freshCards(Player& player, const cs::TeamRecord& team);

}  // namespace devserver
