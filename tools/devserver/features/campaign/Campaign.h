#pragma once

#include "devserver/Player.h"

namespace devserver {

/// Drops any earlier run, starts one through a section with a team (from 0) and sends the enter answer. It does not
/// ask whether the section is open: exploration starts its boss sections this way.
void beginRun(Player& player, int sectionId, int teamIndex);

/// Whether the player's latest run is through that section and has won its last node.
bool hasClearedRun(Player& player, int sectionId);

}  // namespace devserver
