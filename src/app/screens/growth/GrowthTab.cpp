/*
 * Keeps the chosen card of a growth tab and gives the tabs built on it their shared access to
 * cards, requests and messages. Only the id is stored, and the card is looked up on each use, so a
 * derived tab must test for null every time.
 */
#include "app/screens/growth/GrowthTab.h"

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/cards/BaseCardLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "config/MessageTips.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

CardManager& GrowthTab::cardManager() {
    return mainPlayer().getCardManager();
}

GrowthRequests GrowthTab::requests() {
    return GrowthRequests(net());
}

void GrowthTab::toast(std::string_view text) {
    runningScene().showMessageBox(text);
}

CardPtr GrowthTab::chosenCard() const {
    return cardManager().getCardByWid(curSelWid_);
}

CardPtr GrowthTab::requireCard() const {
    CardPtr card = chosenCard();
    if (!card) toast(MESSAGE_TIPS::EVOLVE_ERR_NOCARD);
    return card;
}

void GrowthTab::slideInRole(const PlayerCard& card, Vec2 from, Vec2 to) {
    get("ChooseHint").hide();
    image("CardName").setTexture(Common::getCardNameIconById(card.getGroupId(), Common::CardNameSize::Title)).show();
    for (const char* name : {"RoleImg", "RoleImgShadow"}) {
        image(name).setTexture(Common::getHugeIconPathById(card.getIconId())).show();
    }
    Node& role = get("Panel_Role");
    // A slide from an earlier choice may still be running. Left alone, it would go on moving the
    // panel against the new slide, which starts again at the given point.
    role.stopAllActions();
    role.setPosition(from).runAction(act::easeOut(act::moveTo(0.3, to), 0.2f));
}

}  // namespace game
