/*
 * Shows the healing slots and turns the player's taps into requests to the server. No slot state
 * is stored here: recastCurePanel derives it afresh from the card manager's records and the number
 * of opened slots whenever an event or a picker's answer calls for it. Between those redraws
 * countdown_ drives updateCureTime, which touches only the busy slots. The constructor fills
 * slots_ in slot order, and slotView relies on that.
 */
#include "app/screens/growth/CureLayer.h"

#include "app/data/Model.h"
#include "app/data/growth/GrowthRequests.h"
#include "app/data/growth/GrowthRules.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/net/Net.h"
#include "app/screens/cards/BaseCardLayer.h"
#include "app/screens/cards/picker/CardCureSelLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/BackKeyPadEventManager.h"
#include "app/shell/GameArmature.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/DiamondOffer.h"
#include "app/shell/guide/GuideManager.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Message.h"
#include "config/MessageTips.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ProgressBar.h"

namespace game {

using namespace engine;

namespace {

constexpr int kPickerZ = 100;
constexpr Vec2 kSlotPlace{306, 65};
constexpr const char* kCuredSound = "music/sounds/cureSuc.mp3";

GrowthRequests requests() {
    return GrowthRequests(net());
}

// Zero hit points are tested first, so such a card gets the red bar even when its state is
// QINGSHANG. A state that is not named here falls through to green.
const char* hpBarPicture(const PlayerCard& card) {
    if (card.getHp() == 0 || card.getState() == HpState::ZHONGSHANG) return "Json/TreatScene/bar_red.png";
    return card.getState() == HpState::QINGSHANG ? "Json/TreatScene/bar_yellow.png" : "Json/TreatScene/greenblood.png";
}

bool requireConnection() {
    if (!net().getIsConnected()) runningScene().showMessageBox(CONNECT_FAIL);
    return net().getIsConnected();
}

}  // namespace

CureLayer::CureLayer()
    : AnimatedLayer("Json/TreatScene/TreatLayer.json", HubState::CURE), cards_(mainPlayer().getCardManager()) {
    app().getUIEffectManager().addEffectFile("effect/paopao/paopao.anim.json");
    setQuickCureNum();
    for (int slot = 1; slot <= CardManager::kCureSlotCount; ++slot) {
        Node& view = get<ListView>("slotList").addItem().setName(formatText("CureSlot_%d", slot));
        slots_.push_back(&view);
        // The bubbles start hidden at half the bar's height; updateCureTime shows them while a
        // cure runs and moves them along with the fill.
        Node& bar = view.get("CureBar");
        bar.addChild(Common::createGameArmature("paopao", {0, bar.size().height / 2}))
            .play("paopao")
            .setName("Bubbles")
            .hide();
        onButton(view.get("CureBtn"), [this, slot] { cureSlotResponse(slot); }, {.lockFor = 0.8});
        onButton(view.get("FastCureBtn"), [this, slot] { fastCure(slot); });
        onButton(view.get("OpenBtn"), [this] { addCureSlot(); });
    }
    backKey_ = app().getBackKeyPadManager().addListenerWhileShown([] { app().enterMainLayer(); });
}

void CureLayer::onEnter() {
    AnimatedLayer::onEnter();
    whileEntered(cards_.addEventListener(EVENT_CODE::UPDATECURE, [this] {
        recastCurePanel();
        // A cure just begun shows its bar and time at once, not at the next turn of the second.
        countdown_.tickSoon();
    }));
    // The slot that the event carries is ignored, since the whole panel is derived again in any
    // case.
    whileEntered(cards_.addEventListener(CardManager::kCureEnded, [this](int) {
        recastCurePanel();
        app().playSound(kCuredSound);
    }));
    whileEntered(mainPlayer().addEventListener(EVENT_CODE::UPDATEROLE, [this] { setQuickCureNum(); }));
    whileEntered(net().addEventListener(Net::EVENT_CONNECTED, [this] { recastCurePanel(); }));
    // The countdowns change at the turn of each second, and the frame loop sleeps between.
    countdown_.start(*this, [this] { updateCureTime(); });
    // The request comes last, when the listeners are in place, so that an UPDATECURE raised by the
    // answer finds this screen listening.
    requests().onCureInfoReq();
}

void CureLayer::onExit() {
    countdown_.stop();
    AnimatedLayer::onExit();
}

void CureLayer::onEnterActionEnded() {
    for (int slot = 1; slot <= CardManager::kCureSlotCount; ++slot) {
        // The slots slide in one after another: slot 1 starts at once, and slot 4 waits 3 * 0.12 =
        // 0.36 seconds.
        slotView(slot).get("container").runSequence({act::delay((slot - 1) * 0.12), act::moveTo(0.09, kSlotPlace)});
    }
    const std::optional<int> step = guideStepOf("cure.slot");
    if (!step || !guideManager().isCureDue()) return;
    const auto openPicker = [this] {
        if (cureSlotResponse(1)) return;
        // No picker means no next step, and the tutorial would block every touch for good.
        guideManager().takeCureDue();
        app().enterMainLayer();
    };
    guideManager().guideByStep(*step, {{&slotView(1).get("CureBtn"), openPicker}});
}

// Two lookups: from the slot to its cure record, then from the record's cardWid to the card.
// Callers must test the result, as an idle slot has no record.
CardPtr CureLayer::patientIn(int slot) const {
    const auto record = cards_.getCardCureInfoByIndex(slot);
    return record ? cards_.getCardByWid(record->cardWid) : nullptr;
}

void CureLayer::recastCurePanel() {
    for (int slot = 1; slot <= CardManager::kCureSlotCount; ++slot) {
        // A patient is looked for before the opened count is compared, so a busy slot shows its
        // card whatever that count says. With three slots opened and only slot 1 busy, slot 1 is
        // going, 2 and 3 are empty, and the rest are closed.
        if (const CardPtr patient = patientIn(slot)) {
            setGoingState(slot, *patient);
        } else if (slot <= mainPlayer().getOpenCureGrid()) {
            setEmptyState(slot);
        } else {
            setCloseState(slot);
        }
    }
}

// The state must be spelled exactly like one of the three panel names; another string would hide
// all of them.
void CureLayer::showState(int slot, std::string_view state) {
    for (const std::string_view name : {"GoingState", "EmptyState", "CloseState"}) {
        slotView(slot).get(name).setVisible(name == state);
    }
}

void CureLayer::setGoingState(int slot, const PlayerCard& card) {
    showState(slot, "GoingState");
    Node& view = slotView(slot);
    view.image("Role").setTexture(Common::getSmallIconPathById(card.getIconId()));
    view.image("Border").setTexture(Common::getSmallIconBorderByQuality(card.getQuality()));
    view.label("LvFNT").setText(card.getLv());
    view.label("Name").setText(card.getName());
    view.get<ProgressBar>("HpBar").setFill(hpBarPicture(card)).setProgress(card.getHp(), card.getMaxHp());
    view.label("HpNum").setText(hpText(card.getHp(), card.getMaxHp()));
    // This is the full length of the cure. updateCureTime writes the time left into the same
    // label.
    view.label("Time").setText(formatDuration(static_cast<int64_t>(card.getCureCostSec())));
}

void CureLayer::setQuickCureNum() {
    label("num").setText(formatText("%d/50", mainPlayer().getCureCoin()));
}

void CureLayer::updateCureTime() {
    for (int slot = 1; slot <= CardManager::kCureSlotCount; ++slot) {
        const CardPtr card = patientIn(slot);
        if (!card) continue;
        const int64_t rest = cards_.cureMillisecondsLeft(slot);
        // The server may heal her up to a second sooner, which would shorten the duration and set the bar back.
        const bool isHealed = card->getHp() >= card->getMaxHp();
        // With no time left the bar drops to 0 and the bubbles hide. For a healed card the
        // remaining time is passed as 0, while the label below still counts down the real rest.
        const int progress = rest > 0 ? cureProgress(isHealed ? 0 : rest, card->getCureCostSec()) : 0;
        Node& view = slotView(slot);
        // Integer division drops the part of a second, so 4999 milliseconds show as 4 seconds.
        view.label("Time").setText(formatDuration(rest / 1000));
        view.get<ProgressBar>("CureBar").setPercent(progress);
        // The x position follows the fill: 40 percent gives 40 * 4.5 - 5 = 175, and 100 percent
        // gives 445.
        view.get("Bubbles").setVisible(rest > 0).setX(static_cast<float>(progress) * 4.5f - 5);
    }
}

// True means that the picker has opened, not that a card was sent to be cured. The guide in
// onEnterActionEnded depends on the false result to leave the screen.
bool CureLayer::cureSlotResponse(int slot) {
    if (!requireConnection()) return false;
    if (cards_.cureListEmpty()) {
        runningScene().showMessageBox(MESSAGE_TIPS::NO_NEED_CURE);
        return false;
    }
    const auto cardSelCallBack = [this](int index, Wid wid) {
        // The picker hands back only an id, so the card is looked up again at that moment. If it
        // is not found no request goes out, but the panel is redrawn all the same.
        if (const CardPtr card = cards_.getCardByWid(wid)) requests().onCureCardReq(index, *card);
        recastCurePanel();
    };
    runningScene().addPopup<CardCureSelLayer>(kPickerZ, slot, ifAlive(cardSelCallBack), layout());
    return true;
}

// Payment is checked before the patient: a player who cannot pay one cure coin sees the refusal,
// while a slot without a patient ends silently. The sound plays as the request is sent and does
// not wait for the answer.
void CureLayer::fastCure(int slot) {
    if (const auto refusal = mainPlayer().record().refusalToPay(MoneyType::kCureCoin, 1))
        return runningScene().showMessageBox(*refusal);
    const CardPtr patient = patientIn(slot);
    if (!patient) return;
    app().playSound(kCuredSound);
    requests().onFastCureReq(slot, *patient);
}

void CureLayer::addCureSlot() {
    if (!requireConnection()) return;
    // The price depends on how many slots are already opened. When there is none the tap ends here
    // and nothing is offered.
    const auto price = nextCureSlotPrice(mainPlayer().getOpenCureGrid());
    if (!price) return;
    offerForDiamonds(*this, *price, formatText(MESSAGE_TIPS::OPEN_CURE_SLOT, *price),
                     [] { requests().onOpenCureSlotReq(); });
}

}  // namespace game
