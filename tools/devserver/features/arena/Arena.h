#pragma once

namespace devserver {

class Player;

/// Sets campaign team 1 against a robot that suits a level from 1 to 6, and pushes the opponent and enter answers.
/// The formation request that follows fights it, without touching the ladder or the fights left.
void beginRaid(Player& player, int level);

/// Whether the raid was won. Forgets it, and pushes the record that gives the client its own attack team back.
bool endRaid(Player& player);

}  // namespace devserver
