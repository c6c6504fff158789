#include "app/shell/dialogs/DiamondOffer.h"

#include "app/shell/Screen.h"

namespace game {

void offerForDiamonds(const Node& asker, int64_t price, std::string_view question, Callback buy) {
    if (mainPlayer().getDiamond() < price) return runningScene().showMessageBox(MESSAGE_TIPS::DIAMOND_NOT_ENOUGH);
    runningScene().showConfirmBox(asker, question, std::move(buy));
}

}  // namespace game
