/*
 * Lets the player choose a card, learn stunts for it and lock those to keep. A learning or lock
 * request changes nothing on screen; the UPDATESTUNT event brings the new state, and
 * recastCardAbilityIcons then redraws the price and every place. That method also fills
 * shownStunts_, from which showStuntDetail reads what a tapped place explains. Callbacks that wait
 * for the player carry ids or look the card up again, because cards and stunts may have changed by
 * then.
 */
#include "app/screens/growth/StuntTrainLayer.h"

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/screens/cards/BaseCardLayer.h"
#include "app/screens/cards/StuntDetailPanel.h"
#include "app/screens/cards/picker/StuntCardSelLayer.h"
#include "app/shell/GameArmature.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr int kPickerZ = 100;
constexpr int kDetailZ = 30;
constexpr int kEffectZ = 10;

constexpr double kLearnLock = 1;

// The price depends on both the stunts held and the locks set, so it is worked out anew for each
// use. It also carries the lock limit that addLock checks.
StuntPrice priceFor(const PlayerCard& card) {
    return stuntPrice(card.getStuntNum(), card.getStuntLockNum());
}

}  // namespace

StuntTrainLayer::StuntTrainLayer() : GrowthTab("Json/GameBaseLayer/StuntLayer.json") {
    get("TouchPanel").onTap([this] { showCardSelLayer(); });
    onButton(get("StartTrainBtn"), [this] { onLearnButton(); });
    for (int place = 1; place <= kStuntPlaces; ++place) {
        get(formatText("Place_%d", place)).onTap([this, place] { showStuntDetail(place); });
    }
    app().getUIEffectManager().addEffectFile("effect/stunt/teji.anim.json");
    // Two armatures of the same kind let one stunt vanish while another appears in the same
    // redraw.
    appearEffect_ = &get("foreBg").addChild(Common::createGameArmature("teji"), kEffectZ);
    vanishEffect_ = &get("foreBg").addChild(Common::createGameArmature("teji"), kEffectZ);
}

void StuntTrainLayer::onEnter() {
    GrowthTab::onEnter();
    whileEntered(cardManager().addEventListener(EVENT_CODE::UPDATESTUNT,
                                                std::bind_front(&StuntTrainLayer::onCardStuntRes, this)));
}

void StuntTrainLayer::showCardSelLayer() {
    runningScene().addPopup<StuntCardSelLayer>(
        kPickerZ, 0, ifAlive([this](const CardSelLayer::Result& result) { onCardSelCallBack(result.pkgWid); }));
}

void StuntTrainLayer::onCardSelCallBack(Wid pkgWid) {
    choose(pkgWid);
    const CardPtr card = chosenCard();
    if (!card) return;
    slideInRole(*card, {-300, 0}, {0, 0});
    // Another card's stunts are no change to animate, so they are drawn at once.
    recastCardAbilityIcons(*card, Drawing::AtOnce);
}

void StuntTrainLayer::recastCardAbilityIcons(const PlayerCard& card, Drawing drawing) {
    setConsumeData(priceFor(card));
    const std::vector<int>& held = card.getStuntIdLists();
    for (int place = 1; place <= kStuntPlaces; ++place) {
        Sprite& icon = image(formatText("ablitity_%d", place));
        // A redraw can interrupt showIcon. Stopping it keeps a delayed appearance from showing an
        // icon that is now to be hidden, and the scale may have been left between 1.8 and 1.
        icon.stopAllActions();
        icon.setScale(1);
        const auto stunt = std::ranges::find(held, place, stuntPlace);
        // An empty place stores its own number as the stunt id: with nothing held at place 3,
        // shownStunts_[2] becomes 3.
        shownStunts_[place - 1] = stunt == held.end() ? place : *stunt;
        if (stunt == held.end()) {
            removeIcon(icon, drawing);
        } else {
            icon.setTexture(CardPictures::stuntIcon(*stunt)).get("Lock").setVisible(card.isStuntLock(*stunt));
            showIcon(icon, drawing);
        }
    }
}

void StuntTrainLayer::showIcon(Sprite& icon, Drawing drawing) {
    // An icon already in view only changes its picture; the effect is for places that were empty.
    if (drawing == Drawing::AtOnce || icon.isVisible()) {
        icon.show();
        return;
    }
    // The action runs on the icon itself, so the captured reference is used only while the icon
    // exists.
    const auto appear = [this, &icon] {
        icon.show().setScale(1.8f);
        appearEffect_->play("chuxian").setPosition(icon.position());
        app().playSound(SOUNDS_FX::STUNT);
    };
    icon.setZ(1).runSequence({act::delay(0.3), act::call(appear), act::easeOut(act::scaleTo(0.3, 1), 0.2f)});
}

void StuntTrainLayer::removeIcon(Sprite& icon, Drawing drawing) {
    // Visibility has to be read before the icon is hidden, so that a place already empty plays no
    // effect.
    if (drawing == Drawing::Animated && icon.isVisible()) vanishEffect_->play("xiaoshi").setPosition(icon.position());
    icon.hide();
}

void StuntTrainLayer::setConsumeData(const StuntPrice& price) {
    // Pebbles come first. The diamond price and the hint show only when the pebbles fall short,
    // the same choice that onLearnButton makes.
    const bool inCrystal = isPebbleEnough(mainPlayer().record(), price);
    label("Label_PebbleNum").setText(static_cast<int>(price.pebble)).setVisible(inCrystal);
    label("Label_DiamondNum").setText(static_cast<int>(price.diamond)).setVisible(!inCrystal);
    get("DiamondBg").setVisible(!inCrystal);
    get("PebbleNotEnoughTips").setVisible(!inCrystal);
}

void StuntTrainLayer::showStuntDetail(int place) {
    const CardPtr card = chosenCard();
    if (!card) return;
    const int stuntId = shownStunts_[place - 1];
    auto& panel = runningScene().addPopup<StuntDetailPanel>(kDetailZ, stuntId);
    // For an empty place the panel only explains the basic form, with neither lock button shown.
    if (!card->isStuntExist(stuntId)) return;

    const Wid wid = card->getWid();
    if (card->isStuntLock(stuntId)) {
        panel.get("UnLockBtn").show().onTap(ifAlive([this, &panel, wid, stuntId] {
            releaseLock(wid, stuntId);
            panel.removeFromParent();
        }));
    } else {
        panel.get("LockBtn").show().onTap(ifAlive([this, &panel, wid, stuntId] {
            panel.removeFromParent();
            runningScene().showConfirmBox(*this, MESSAGE_TIPS::LOCK_STUNT_TIPS,
                                          [this, wid, stuntId] { addLock(wid, stuntId); });
        }));
    }
}

void StuntTrainLayer::onLearnButton() {
    const CardPtr card = requireCard();
    if (!card) return;
    const StuntPrice price = priceFor(*card);
    const PlayerRecord& purse = mainPlayer().record();
    const bool inCrystal = isPebbleEnough(purse, price);
    // Only a player short of both is refused, and the message names diamonds, the last means of
    // paying.
    if (!inCrystal && !isDiamondEnough(purse, price))
        return toast(PlayerRecord::lackOf(MoneyType::kDiamond, static_cast<int>(price.diamond)));
    // The question comes up only when diamonds would be spent and the reminder is still on. One
    // consent turns the reminder off, so later learnings start directly.
    if (!inCrystal && cardManager().isStuntCostTips()) {
        runningScene().showConfirmBox(
            *this, formatText(MESSAGE_TIPS::PEBBLE_NOT_ENOUGH_DIAMOND_INSTEAD, static_cast<int>(price.diamond)),
            [this] {
                startTrain();
                cardManager().setStuntCostTipsState(false);
            });
    } else {
        startTrain();
    }
    get("StartTrainBtn").lockTouchFor(kLearnLock);
}

void StuntTrainLayer::startTrain() {
    if (const CardPtr card = chosenCard()) requests().startTrain(*card);
}

void StuntTrainLayer::addLock(Wid wid, int stuntId) {
    const CardPtr card = cardManager().getCardByWid(wid);
    // The confirm box may have stood open for a while, so the card and its stunt are checked
    // again.
    if (!card || !card->isStuntExist(stuntId)) return;
    // With a limit of 2, a card that already has 2 locks is refused.
    if (card->getStuntLockNum() >= priceFor(*card).maxLockNum) return toast(MESSAGE_TIPS::LOCK_NOT_ENOUGH);
    requests().addLock(*card, stuntId);
}

void StuntTrainLayer::releaseLock(Wid wid, int stuntId) {
    if (const CardPtr card = cardManager().getCardByWid(wid)) requests().releaseLock(*card, stuntId);
}

void StuntTrainLayer::onCardStuntRes(Wid wid) {
    const CardPtr card = chosenCard();
    // The answer names its card; if another has been chosen meanwhile, its icons stay as they are.
    if (card && card->getWid() == wid) recastCardAbilityIcons(*card, Drawing::Animated);
}

}  // namespace game
