/*
 * Shows an owned card's figures, arms, stunts and breaches, and passes on requests to change her
 * arms. The constructor fills all parts once. Tapping a slot opens the arm picker, whose choice
 * goes to the ArmManager as a request; nothing is redrawn at that point. The manager's UPDATEARM
 * event leads to onArmRes(), which takes the current card and redraws figures and arms.
 * `cardInfo_` is what all the drawing reads, so it has to be replaced before a redraw.
 */
#include "app/screens/cards/CardDetailLayer.h"

#include <algorithm>

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/data/equipment/ArmManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/cards/BaseCardLayer.h"
#include "app/screens/cards/StuntDetailPanel.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/GrayFilter.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Message.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace game {

using namespace engine;

namespace {

constexpr int kArmAttrLines = 6;
constexpr int kStuntButtons = 5;
constexpr int kBreaches = 3;
constexpr int kStuntPanelZ = 99;

std::string wholePercent(int value, int perPercent) {
    // Integer division drops the fraction: 1550 at 100 per percent shows as "15%".
    return formatText("%d%%", value / perPercent);
}

/// An empty slot when `arm` is null.
void showArm(Node& slot, const Arm* arm) {
    // Both groups are switched on each call, because setEquip() runs again on the same slots after
    // an arm was put on or taken off.
    for (const char* name : {"unEquipBg", "adornBtn"}) slot.get(name).setVisible(!arm);
    for (const char* name : {"equipBg", "attr_Panel", "armName"}) slot.get(name).setVisible(arm);
    if (!arm) return;

    slot.image("armPic").setTexture(Common::getArmIconById(arm->getIconId()));
    slot.image("framePic").setTexture(Common::getQualityFrame(arm->getQuality()));
    slot.label("armName").setText(arm->getName()).setColor(ArmManager::getArmColorById(arm->getId()));

    const std::vector<ArmAttr> attrs = arm->getTotalAttrInfo();
    for (int i = 0; i < kArmAttrLines; ++i) {
        // Lines beyond the arm's bonuses are hidden: with two bonuses, attr_3 to attr_6 disappear.
        // Bonuses past the sixth aren't shown.
        Node& line = slot.get(formatText("attr_%d", i + 1)).setVisible(i < std::ssize(attrs));
        // Keeps attrs[i] within its range.
        if (!line.isVisible()) continue;
        line.label("name").setText(ARM_ATTR[attrs[i].attrtype]);
        line.label("num").setText(formatText("+%d", attrs[i].value));
    }
}

}  // namespace

// The base class is initialised before the members, so getId() is read while `card` still holds
// the pointer that is then moved away.
CardDetailLayer::CardDetailLayer(CardPtr card)
    : CardShowcase(card->getId(), {.layout = "Json/CardDetail/CardDetail.json", .raiderAngle = 304.5, .sounds = true}),
      cardInfo_(std::move(card)) {
    setAttr();
    setEquip();
    setFetter();
}

CardDetailLayer& CardDetailLayer::open(CardPtr card, int z) {
    return runningScene().addAt<CardDetailLayer>(z, std::move(card));
}

void CardDetailLayer::onEnter() {
    CardShowcase::onEnter();
    whileEntered(mainPlayer().getArmManager().addEventListener(EVENT_CODE::UPDATEARM,
                                                               [this](const ArmChange& change) { onArmRes(change); }));
}

void CardDetailLayer::setAttr() {
    const PlayerCard& card = *cardInfo_;
    using std::to_string;
    // The percentages come in two scales, hundredths and tenths of a percent. The crit figure is
    // read from the card's kind, the others from the card herself.
    setFigures({to_string(card.getMaxHp()), to_string(card.getWuli()), to_string(card.getZhili()),
                to_string(card.getFangyu()), to_string(card.getZhencha()), wholePercent(card.getZhansha(), 100),
                to_string(card.getMingzhong()), to_string(card.getShanbi()), wholePercent(card.getXingyun(), 100),
                wholePercent(card.getCardInfo().crit, 10), wholePercent(card.getZhuiji(), 10)});
}

void CardDetailLayer::setEquip() {
    const int openSlots = cardInfo_->getArmOpenSlotNum();
    const auto& arms = cardInfo_->getArm();
    for (int n = 1; n <= kCardArmSlots; ++n) {
        // With two open slots, equip_1 and equip_2 show and hint_3 marks the next one to open.
        // With all four open, no hint shows.
        Node& slot = get(formatText("equip_%d", n)).setVisible(n <= openSlots);
        get(formatText("hint_%d", n)).setVisible(n == openSlots + 1);
        // Arms are keyed by slot number from 1; a missing key means an empty slot.
        const auto worn = arms.find(n);
        showArm(slot, worn == arms.end() ? nullptr : &worn->second);
        for (const char* name : {"adornBtn", "ChgArmBtn"}) onButton(slot.get(name), [this, n] { chooseArm(n); });
    }
}

void CardDetailLayer::setFetter() {
    const std::vector<int>& stunts = cardInfo_->getStuntIdLists();
    // Shows at most as many stunts as there are buttons; buttons beyond the card's stunts are left
    // as the layout has them.
    for (int i = 0; i < std::min<int>(kStuntButtons, stunts.size()); ++i) {
        const std::string icon = CardPictures::stuntIcon(stunts[i]);
        get<Button>(formatText("stunt_%d", i + 1))
            .setPictures(icon, icon)
            .setPressZoom(true)
            .onTap([this, id = stunts[i]] { showStuntDetail(id); });
    }

    for (int i = 0; i < kBreaches; ++i) {
        auto& button = get<Button>(formatText("breach_%d", i + 1));
        // Bit i stands for breach i + 1: a flag of 5, binary 101, opens breaches 1 and 3, and
        // breach 2 gets the grey cover and no tap handler.
        if (cardInfo_->getAssistFightFlag() & (1 << i)) {
            onButton(button.setPressZoom(true), [this, i] { showBreachBonus(i); });
        } else {
            // Each run adds a new cover, which is why setFetter() belongs to the construction and
            // not to the redraw in onArmRes().
            auto& cover = button.add<Sprite>(formatText("Json/EditCard/assistFight/%d.png", i + 1));
            GrayFilter::setNodeGray(cover);
            cover.setName("cover").setPosition({59, 60});
        }
    }
}

void CardDetailLayer::chooseArm(int slot) {
    // The picker hands back only the arm, so the slot is remembered here for armSelCallBack().
    selectedSlot_ = slot;
    // The layer may be gone by the time an arm is chosen; ifAlive() ties the callback to its life.
    app().pushArmSelView(ifAlive([this](Wid armWid) { armSelCallBack(armWid); }));
}

void CardDetailLayer::armSelCallBack(Wid armWid) {
    // Slots count from 1 on this layer and from 0 in the request: slot 3 is sent as 2.
    mainPlayer().getArmManager().sendPutOn(armWid, cardInfo_->getId(), cardInfo_->getWid(), selectedSlot_ - 1);
}

void CardDetailLayer::unEquipArmReq(int slot) {
    const auto worn = cardInfo_->getArm().find(slot);
    // An empty slot sends no request.
    if (worn == cardInfo_->getArm().end()) return;
    mainPlayer().getArmManager().sendPutDown(worn->second, cardInfo_->getId(), cardInfo_->getWid(), slot - 1);
}

void CardDetailLayer::onArmRes(const ArmChange& change) {
    // The event tells of changes to any card, so those of others are passed over.
    if (change.cardWid != cardInfo_->getWid()) return;
    // If the manager no longer finds the card, the one already held stays and is drawn again, so
    // `cardInfo_` doesn't become null here.
    if (CardPtr card = mainPlayer().getCardManager().getCardByWid(change.cardWid)) cardInfo_ = std::move(card);
    setAttr();
    setEquip();
}

void CardDetailLayer::showStuntDetail(int stuntId) {
    layout().addAt<StuntDetailPanel>(kStuntPanelZ, stuntId);
}

void CardDetailLayer::showBreachBonus(int index) {
    const db::CardDef& kind = cardInfo_->getCardInfo();
    // All breaches share the one "detail" picture, so a tap on another replaces what was shown.
    // The index runs from 0 to 2 and picks both the attribute and its value.
    image("detail").setTexture(formatText("Json/CardDetail/%d.png", kind.activeAddAttrID[index])).show();
    label("detail/num").setText(formatText("+%d", kind.activeAddAttrVal[index]));
}

}  // namespace game
