/*
 * Lets the player choose one card, look through its three slots and pay a material card and gold
 * to activate one of them. The picker's answer becomes the tab's chosen card, and lastSelected_
 * remembers which slot the activate button will act on. The request goes out only from the confirm
 * box, and the slots are redrawn when the card manager announces UPDATESKILL.
 */
#include "app/screens/growth/AssistFightLayer.h"

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/data/growth/GrowthRules.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/screens/cards/picker/AssistCardSelLayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Message.h"
#include "config/MessageTips.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kSlots = 3;
constexpr int kPickerZ = 10;
constexpr int kExplanationZ = 100;
constexpr double kRingTime = 5;

// The flag keeps one bit for each slot, lowest first: a flag of 5 (binary 101) means that slots 1
// and 3 are active, while slot 2 tests 1 << 1 = 2 and finds nothing.
bool isActivate(const PlayerCard& card, int slot) {
    return (card.getAssistFightFlag() & (1 << (slot - 1))) != 0;
}

std::string bonusText(std::string_view format, const db::CardDef& kind, int slot) {
    return formatText(format, kind.activeAddAttrVal[slot - 1], CARD_ATTR[kind.activeAddAttrID[slot - 1]]);
}

void showSkillInfo(const db::CardDef& kind, int slot, bool isActivated) {
    auto& box = runningScene().addAt<Layout>(kExplanationZ, "Json/EditCard/AssistFightInfo.json");
    box.get("Explanation").onTap([&box] { box.removeFromParent(); });
    if (isActivated) {
        box.label("Active").setText(bonusText(ASSISTFIGHT_TIPS::ACTIVE, kind, slot));
        return;
    }
    const auto* material = db::cardDef.require(kind.activeID[slot - 1]);
    box.label("Needs").setText(formatText(ASSISTFIGHT_TIPS::ONE, kind.activeLvl[slot - 1],
                                          material ? material->name : "", kind.activeUse[slot - 1]));
    box.label("Gives").setText(bonusText(ASSISTFIGHT_TIPS::TWO, kind, slot));
}

}  // namespace

AssistFightLayer::AssistFightLayer() : GrowthTab("Json/EditCard/AssistFight.json") {
    get("TouchPanel").onTap([this] { showCardSelLayer(); });
    onButton(get("ActivateBtn"), [this] { activeVerify(); }, {.lockFor = 1});
    for (int slot = 1; slot <= kSlots; ++slot) {
        onButton(get(formatText("skill_%d", slot)), [this, slot] { onSlotTapped(slot); });
    }
}

void AssistFightLayer::onEnter() {
    GrowthTab::onEnter();
    whileEntered(cardManager().addEventListener(EVENT_CODE::UPDATESKILL, [this] { onActivateRes(); }));
}

void AssistFightLayer::showCardSelLayer() {
    runningScene().addPopup<AssistCardSelLayer>(
        kPickerZ, 0, ifAlive([this](const CardSelLayer::Result& result) { onCardSelCallBack(result.pkgWid); }));
}

void AssistFightLayer::onCardSelCallBack(Wid pkgWid) {
    choose(pkgWid);
    const CardPtr card = chosenCard();
    if (!card) return;
    slideInRole(*card, {-390, 83}, {-10, 83});
    get("Panel_Main").show();
    get("SlotsHint").hide();
    setSkillInfo(card->getCardInfo());
    // Slot 1 is selected before setCurStatus runs, because that reads lastSelected_ for the price.
    // In the other order a new card would show the price of the slot tapped for the card before
    // it.
    setSelectedEffect(1);
    setCurStatus(*card);
}

void AssistFightLayer::onSlotTapped(int slot) {
    const CardPtr card = chosenCard();
    if (!card) return;
    setSelectedEffect(slot);
    showSkillInfo(card->getCardInfo(), slot, isActivate(*card, slot));
    if (!isActivate(*card, slot)) label("GoldNum").setText(card->getCardInfo().activeUse[slot - 1]);
}

void AssistFightLayer::setSkillInfo(const db::CardDef& kind) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        label(formatText("Label_%d", slot)).setText(bonusText(ASSISTFIGHT_TIPS::THREE, kind, slot));
    }
}

void AssistFightLayer::setCurStatus(const PlayerCard& card) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        get(formatText("skill_%d/NotActive", slot)).setVisible(!isActivate(card, slot));
    }
    label("GoldNum").setText(card.getCardInfo().activeUse[lastSelected_ - 1]);
}

void AssistFightLayer::setSelectedEffect(int slot) {
    lastSelected_ = slot;
    for (int i = 1; i <= kSlots; ++i) {
        get(formatText("ImgState_%d", i)).setVisible(i == slot);
        for (const auto& [name, degrees] : {std::pair{"bigHole_%d", 360.0f}, {"hole_%d", -540.0f}}) {
            Node& ring = get(formatText(name, i)).setVisible(i == slot);
            // Tapping the selected slot again would otherwise add a second endless rotation to the
            // first. The two rings turn opposite ways at different speeds: 360 degrees in 5
            // seconds is 72 a second, and -540 is 108 a second backwards.
            ring.stopAllActions();
            if (i == slot) ring.runAction(act::forever(act::rotateBy(kRingTime, degrees)));
        }
    }
}

void AssistFightLayer::activeVerify() {
    const CardPtr card = requireCard();
    if (!card) return;
    // The slot is copied here and captured by value below, so the confirm box activates the slot
    // whose price it showed, whatever lastSelected_ holds by then.
    const int slot = lastSelected_;
    const int price = card->getCardInfo().activeUse[slot - 1];
    if (!isGoldEnough(mainPlayer().record(), *card, slot)) return toast(PlayerRecord::lackOf(MoneyType::kGold, price));
    const CardPtr useUp = findBreakthroughMaterial(cardManager(), *card, slot);
    if (!useUp) return toast(MESSAGE_TIPS::CARD_NOT_EXIST);
    runningScene().showConfirmBox(*this, formatText(ASSISTFIGHT_TIPS::VERIFY, price),
                                  [card, slot, useUp] { requests().startActivate(*card, slot, *useUp); });
}

// The toast appears even if the chosen card can no longer be found; only the redraw of the slots
// depends on it.
void AssistFightLayer::onActivateRes() {
    toast(MESSAGE_TIPS::ACTIVATE_SUCCESS);
    if (const CardPtr card = chosenCard()) setCurStatus(*card);
}

}  // namespace game
