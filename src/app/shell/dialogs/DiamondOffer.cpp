/*
 * Checks the price before asking: a player who cannot pay sees the reason and no question, others
 * get the yes/no box. The balance is not checked again here at the yes.
 */
#include "app/shell/dialogs/DiamondOffer.h"

#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "config/MessageTips.h"

namespace game {

using namespace engine;

void offerForDiamonds(const Node& asker, int64_t price, std::string_view question, Callback buy) {
    if (const auto refusal = mainPlayer().record().refusalToPay(MoneyType::kDiamond, price))
        return runningScene().showMessageBox(*refusal);
    runningScene().showConfirmBox(asker, question, std::move(buy));
}

}  // namespace game
