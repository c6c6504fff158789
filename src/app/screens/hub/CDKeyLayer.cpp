/*
 * Sends the typed gift code, together with the player's id, to the gift-code service and shows the
 * outcome in a message box. The dialog stays open after an answer, so another code can be entered.
 */
#include "app/screens/hub/CDKeyLayer.h"

#include "app/data/hub/GiftCodeService.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/Session.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "config/MessageTips.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"

namespace game {

using namespace engine;

namespace {

constexpr int kToastZ = 200;

}  // namespace

CDKeyLayer::CDKeyLayer() : msgBox_(addAt<MessageBoxLayer>(kToastZ)) {
    add<Layout>("Json/CDKeyLayer/CDKeyLayer.json");
    TextField& code = get<TextField>("EditBox");
    get("GetBtn").onTap([this, &code] { sendCDKey(code.text()); });
    get("Panel_Center").onTap([this, &code] {
        // Editing ends while the text field still belongs to the dialog.
        code.endEditing();
        removeFromParent();
    });
}

void CDKeyLayer::sendCDKey(const std::string& code) {
    const auto showAnswer = ifAlive([this](const GiftCodeService::Answer& answer) {
        // A refusal shows the text that came with the answer.
        msgBox_.showText(answer.accepted ? MESSAGE_TIPS::GET_SUCCESS : answer.info);
    });
    app().session().giftCodes().redeem(mainPlayer().getUin(), code, showAnswer);
}

}  // namespace game
