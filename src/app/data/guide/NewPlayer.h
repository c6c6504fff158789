#pragma once

#include <string>

#include "app/data/Model.h"

namespace game {

class CardManager;

/// The name of a random row of the name table, however long.
std::string randomName();
/// A random name of at most 24 bytes; empty when the table has none.
std::string getNameByNameLib();

void playerNameReq(Net& net, const std::string& name);
void campSelReq(Net& net, int camp);
/// Asks to be addressed by title 1 to 5, or with 6 by name.
void playerTitleReq(Net& net, int title);

/// Fills the empty places of team 1 with lent cards. The server never hears of them, so its next card list ends the
/// loan.
void initGuidTeam(CardManager& cards);

}  // namespace game
