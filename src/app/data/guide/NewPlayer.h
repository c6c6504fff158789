#pragma once

#include <functional>
#include <string>
#include <string_view>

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

struct NameAnswer {
    bool isAccepted = false;
    std::string_view refusal;  ///< the text that says why not; empty for a refusal without one
};
/// Gives each answer to a name or a title, after the player has taken it, for as long as the subscription lasts.
engine::Subscription onNameAnswer(Net& net, std::function<void(const NameAnswer&)> take);
/// Gives whether each choice of camp was accepted, for as long as the subscription lasts.
engine::Subscription onCampAnswer(Net& net, std::function<void(bool isAccepted)> take);

/// Fills the empty places of team 1 with lent cards. The server never hears of them, so its next card list ends the
/// loan.
void initGuidTeam(CardManager& cards);

}  // namespace game
