/*
 * Strengthens one chosen card: materials fill the row, a request goes out, and the materials fly
 * into the target once UPDATESTREN arrives. stuffWids_ lists the materials in slot order, and
 * createStuffCards is the one place that changes it, together with the views. isStrenAable_ closes
 * when a request leaves or an answer arrives, and isEffectPlaying_ marks the effect that follows
 * the answer. Normal landings, new choices and resets all pass through emptyRowAndOpenGate, which
 * ends the effect, empties the row and opens the gate.
 */
#include "app/screens/growth/StrenCardLayer.h"

#include <cmath>

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/screens/cards/BaseCardLayer.h"
#include "app/screens/cards/CardFace.h"
#include "app/screens/cards/picker/CardStrenSelLayer.h"
#include "app/screens/cards/picker/CardStuffSelLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameArmature.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/guide/GuideManager.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"

namespace game {

using namespace engine;

namespace {

// These are parts of node names, as in "Label_Wuli" and "WuliBar". Their order must match the
// values array and the previews in updateStrenCardInfo, which are read by the same index.
constexpr std::array kAttributes{"Wuli", "Zhili", "Fangyu"};
constexpr size_t kSlots = 20;
constexpr size_t kFlyingSlots = 5;
constexpr double kRowTravel = 1350;

constexpr int kPickerZ = 30;
constexpr int kMaskLowered = -1;
constexpr int kMaskRaised = 200;

constexpr double kPickerLock = 0.8;
constexpr double kRewindTime = 0.1;
constexpr double kGateTime = 3;
constexpr double kMaskTime = 7;
constexpr double kEffectDelay = 0.2;
constexpr double kFlightStagger = 0.05;
/// How long a material glows before it takes off, flies and bursts at the target.
constexpr double kGlowTime = 1;
constexpr double kFlightTime = 1;
constexpr double kBurstTime = 1;

std::unique_ptr<Layout> makeStuffCard(const PlayerCard& card) {
    auto view = std::make_unique<Layout>("Json/GameBaseLayer/CombineResLayer.json");
    view->image("RoleIcon").setTexture(Common::getIconPathById(card.getIconId()));
    view->image("RoleName").setTexture(Common::getCardNameIconById(card.getGroupId(), Common::CardNameSize::Label));
    view->label("LvLabel").setText(card.getLv());
    initCardAttrUI(*view, card.getQuality());
    initCardStar(*view, card.getStar(), PlayerCard::getMaxStar());
    initCardType(*view, card.getGrade(), card.getCareer());
    return view;
}

// The armature removes itself after kBurstTime, so the returned reference serves only to place it
// right after the call.
Armature& createEffectAndPlay(Node& node, std::string_view animation) {
    Armature& burst = node.addChild(Common::createGameArmature("qianghua"));
    burst.play(animation).runSequence({act::delay(kBurstTime), act::removeSelf()});
    return burst;
}

}  // namespace

StrenCardLayer::StrenCardLayer()
    : GrowthTab("Json/GameBaseLayer/CombineCardLayer.json"),
      row_(get<ScrollView>("ScrollView")),
      flights_(get("Panel_Effect").add<Node>()) {
    // The slider runs against the offset: 0 gives 100 percent, 675 of 1350 gives 50, and the full
    // travel gives 0.
    row_.onScroll([this] { get<Slider>("SliderBar").setPercent(std::floor((1 - row_.offset() / kRowTravel) * 100)); });
    onButton(get("AddStrenCardBtn"), [this] { addStrenCardResponse(); });
    get("Panel_Card").onTap([this] { openTargetPicker(); });
    onButton(get("AddResButton"), [this] { addResCardResponse(); });
    get("Button_ClearAllResCard").onTap([this] {
        // Materials must not change while a request or its effect is under way, so the tap is
        // ignored while the gate is closed.
        if (!isStrenAable_) return;
        app().playSound(SOUNDS_FX::NORMALBTN);
        clearAllStuff();
        updateStrenCardInfo();
    });
    onButton(get("StartStrenCardBtn"), [this] { strenCardResponse(); });
    setAddResourceEnabled(false);
    clearStrenWidgetData();
}

void StrenCardLayer::onEnter() {
    GrowthTab::onEnter();
    app().getUIEffectManager().addEffectFile(
        {"effect/qianghua/qianghua.anim.json", "effect/qianghuaxiaoshi/qianghuaxiaoshi.anim.json"});
    whileEntered(cardManager().addEventListener(EVENT_CODE::UPDATESTREN, [this] { strenRes(); }));
    if (const auto* hook = guideManager().hook("strengthen.target")) {
        guideManager().guideByStep(hook->firstStep, {{&get("AddStrenCardBtn"), [this] { addStrenCardResponse(); }}});
    }
    // The mask starts at the bottom, and strenCardResponse raises it above the screen while a
    // request is out.
    guideMask_ = &scene()->addAt<Node>(kMaskLowered).setName("StrenMask").swallowAllTouches();
}

void StrenCardLayer::onExit() {
    // The mask is a child of the scene and not of this tab, so it would stay behind if it were not
    // removed here.
    if (guideMask_) guideMask_->removeFromParent();
    GrowthTab::onExit();
}

void StrenCardLayer::reset() {
    // The choice is dropped first, so that the steps below find no target: updateStrenCardInfo
    // returns early and the row stays unscrollable.
    choose(0);
    emptyRowAndOpenGate();
    setAddResourceEnabled(false);
}

void StrenCardLayer::addStrenCardResponse() {
    openTargetPicker();
    get("AddStrenCardBtn").lockTouchFor(kPickerLock);
}

void StrenCardLayer::openTargetPicker() {
    runningScene().addPopup<CardStrenSelLayer>(kPickerZ, ifAlive([this](Wid wid) { targetSelCallBack(wid); }),
                                               GuideEntry{&get("AddResButton"), [this] { addResCardResponse(); }});
}

void StrenCardLayer::targetSelCallBack(Wid wid) {
    choose(wid);
    // A new target cuts a running effect short. Otherwise its last landing would later empty the
    // row that the player has begun to fill for the new card.
    if (isEffectPlaying_) emptyRowAndOpenGate();
    clearAllStuff();
    setAddResourceEnabled(chosenCard() != nullptr);
    updateStrenCardInfo();
}

void StrenCardLayer::setAddResourceEnabled(bool enabled) {
    get("AddStrenCardBtn").setVisible(!enabled);
    get("AddResPanel").setVisible(enabled);
    get("Button_ClearAllResCard").setTouchEnabled(enabled);
    row_.setScrollEnabled(enabled);
    Node& holder = get("Panel_Card").setVisible(enabled);
    // The old face goes first, so a second call with true replaces it instead of stacking another
    // on top. Enabling requires a chosen card, which the callers check beforehand.
    holder.removeAllChildren();
    if (enabled) holder.add<CardFace>(chosenCard(), CardFace::Look::Attributes);
}

void StrenCardLayer::addResCardResponse() {
    const CardPtr target = chosenCard();
    if (!isStrenAable_ || !target) return;
    runningScene().addPopup<CardStuffSelLayer>(
        kPickerZ, target->getWid(), ifAlive([this](const std::vector<Wid>& wids) { addStuffCallBack(wids); }),
        stuffWids_, GuideEntry{&get("StartStrenCardBtn"), [this] { strenCardResponse(); }});
    get("AddResButton").lockTouchFor(kPickerLock);
}

void StrenCardLayer::addStuffCallBack(const std::vector<Wid>& stuffWids) {
    // The picked list replaces the row and is not added to it.
    emptyRowAndOpenGate();
    createStuffCards(stuffWids);
    updateStrenCardInfo();
}

void StrenCardLayer::createStuffCards(const std::vector<Wid>& stuffWids) {
    // Only the slots that stuffWids_ counts are emptied, so it must still describe the old row
    // here; it is replaced at the end.
    for (size_t i = 0; i < stuffWids_.size(); ++i) cardSlot(i).removeAllChildren();
    std::vector<Wid> shown;  // apart from stuffWids_, which the caller may have passed
    for (const Wid wid : stuffWids) {
        const CardPtr card = cardManager().getCardByWid(wid);
        // A card that is not found leaves no gap: of three ids with the second missing, the first
        // and third take slots 1 and 2. Once twenty are shown the rest are passed over.
        if (!card || shown.size() == kSlots) continue;
        cardSlot(shown.size()).addChild(makeStuffCard(*card)).get("Panel_Card").onTap([this, wid] {
            if (!isStrenAable_) return;
            app().playSound(SOUNDS_FX::NORMALBTN);
            removeStuff(wid);
        });
        shown.push_back(wid);
    }
    stuffWids_ = std::move(shown);
    refreshAddStuffBtnPos();
}

void StrenCardLayer::removeStuff(Wid wid) {
    std::vector<Wid> rest = stuffWids_;
    // Rebuilding the row from the shortened list moves the later cards up by one slot.
    std::erase(rest, wid);
    createStuffCards(rest);
    updateStrenCardInfo();
}

void StrenCardLayer::clearAllStuff() {
    createStuffCards({});
    resetScrollView();
    // updateStrenCardInfo does nothing without a target, so the shown gains are set back to zero
    // here as well.
    clearStrenWidgetData();
}

void StrenCardLayer::resetScrollView() {
    row_.scrollToStart(kRewindTime);
}

// The add button sits on the first free slot: with 4 materials it moves to index 4, which is
// CardSlot_5. A full row hides it and skips the move, since index 20 lies beyond the last slot.
void StrenCardLayer::refreshAddStuffBtnPos() {
    const bool hasRoom = stuffWids_.size() < kSlots;
    Node& panel = get("AddResPanel").setVisible(hasRoom && chosenCard());
    if (hasRoom) panel.setPosition(cardSlot(stuffWids_.size()).position());
}

Node& StrenCardLayer::cardSlot(size_t index) {
    return row_.get(formatText("CardSlot_%d", static_cast<int>(index) + 1));
}

CardList StrenCardLayer::stuffCards() const {
    return cardManager().cardsOf(stuffWids_);
}

void StrenCardLayer::updateStrenCardInfo() {
    const CardPtr target = chosenCard();
    if (!target) return;
    // With an empty row this previews the target without materials, which is why callers change
    // the row first and call this afterwards.
    const auto previews = previewStren(*target, stuffCards());
    const std::array values{target->getWuli(), target->getZhili(), target->getFangyu()};
    Node& table = get("Attributes");
    for (size_t i = 0; i < kAttributes.size(); ++i) {
        const std::string name = kAttributes[i];
        const StrenPreview& preview = previews[i];
        table.label("Label_" + name).setText(values[i]);
        table.label("Label_" + name + "Add").setText(preview.isCapped ? "+(0)" : formatText("+%d", preview.gain));
        table.label(name + "Lv").setText(preview.level);
        table.get<ProgressBar>(name + "Bar").setPercent(preview.percent);
        table.get<ProgressBar>(name + "BlueBar").setPercent(preview.previewPercent);
    }
}

void StrenCardLayer::clearStrenWidgetData() {
    for (const std::string name : kAttributes) {
        label("Label_" + name + "Add").setText("+0");
        get<ProgressBar>(name + "BlueBar").setPercent(0);
    }
}

void StrenCardLayer::strenCardResponse() {
    const CardPtr target = chosenCard();
    if (!target || stuffWids_.empty()) return;
    if (isStrenAable_) {
        requests().strenReq(*target, stuffCards());
        isStrenAable_ = false;
        // Reopens the gate after three seconds if no answer has come, so a lost one does not lock
        // the tab. If the effect is playing by then the gate stays closed, and emptyRowAndOpenGate
        // opens it at the end.
        after(kGateTime, [this] { isStrenAable_ = !isEffectPlaying_; });
    }
    if (guideMask_) guideMask_->setZ(kMaskRaised);
    // The longest the mask stays up without an answer; strenRes lowers it earlier.
    after(kMaskTime, [this] { lowerMask(); });
}

void StrenCardLayer::lowerMask() {
    if (guideMask_) guideMask_->setZ(kMaskLowered);
}

void StrenCardLayer::strenRes() {
    // Closed again, because the timer in strenCardResponse may have reopened the gate before a
    // late answer.
    isStrenAable_ = false;
    isEffectPlaying_ = true;
    resetScrollView();
    // This wait belongs to flights_, whose actions emptyRowAndOpenGate stops, so an effect that
    // has not started yet can be cancelled too. The mask is timed on the tab itself and comes down
    // regardless.
    flights_.after(kEffectDelay, [this] { playClearStuffEffect(); });
    after(kEffectDelay, [this] { lowerMask(); });
}

void StrenCardLayer::playClearStuffEffect() {
    // Of 12 materials only the first 5 fly; the others stay in the row until it is emptied at the
    // last landing.
    const size_t count = std::min(stuffWids_.size(), kFlyingSlots);
    // With nothing to fly there is no last landing to open the gate, so it is opened at once.
    if (count == 0) return emptyRowAndOpenGate();
    for (size_t i = 0; i < count; ++i) launchFlight(i, i + 1 == count);
    row_.setScrollEnabled(false);
}

// Each flight waits its turn, glows, flies and bursts. Index 4 waits 4 * 0.05 = 0.2 seconds, takes
// off at 1.2 and lands at 2.2. The last index has the longest wait, so the others have landed
// before it clears flights_.
void StrenCardLayer::launchFlight(size_t index, bool isLast) {
    const int slot = static_cast<int>(index) + 1;
    // The slot is added to the seed so that flights launched at the same moment still take
    // different curves.
    Random random(static_cast<uint64_t>(deviceTime() + slot));
    const Vec2 start = get(formatText("EffectNode_%d", slot)).position();
    Node& destination = get("EffectDest");
    // The first control point lies between 457 and 757 in height, the second at 800. Armature and
    // particles run this same action from the same start, which keeps the trail on the armature.
    const Action flight = act::easeExponentialIn(act::bezierTo(
        kFlightTime, {start.x + 150, random.between(50, 350) + 407}, {start.x + 150, 800}, destination.position()));
    const Vec2 burstOffset{random.between(-20, 20), random.between(-60, 60)};
    const float burstAngle = static_cast<float>(random.between(0, 360));
    const double wait = static_cast<double>(index) * kFlightStagger;

    Armature& outer = flights_.addChild(Common::createGameArmature("qianghuaxiaoshi", start, 2.5f));
    Armature& inner = outer.addChild(Common::createGameArmature("qianghuaxiaoshi"));
    const auto glow = [&outer] {
        outer.play("qianghuaxiaoshi");
        app().playSound(SOUNDS_FX::STREN);
    };
    const auto takeOff = [this, &inner, index] {
        inner.play("qianghuaxuanzhuan").setScale(1);
        // The card stays visible in its slot through the glow and vanishes only when its flight
        // begins.
        for (Node* card : cardSlot(index).children()) card->hide();
    };
    const auto land = [=, this, &outer, &destination] {
        outer.removeFromParent();
        createEffectAndPlay(destination, "zhongjian").setPosition(burstOffset).setRotation(burstAngle);
        if (isLast) doUpdateAfterEffectFini();
    };
    outer.runSequence(
        {act::delay(wait), act::call(glow), act::delay(kGlowTime), act::call(takeOff), flight, act::call(land)});
    flights_.add<ParticleSystem>("particle/xingguang2.particle.json")
        .setPosition(start)
        .runSequence({act::delay(wait + kGlowTime), flight, act::removeSelf()});
}

void StrenCardLayer::doUpdateAfterEffectFini() {
    // Clearing the row comes first, as it also ends the effect state; the burst below hangs on
    // "EffectDest" and not on flights_, so it outlives this.
    emptyRowAndOpenGate();
    // The target's face is built anew, so that it shows the attributes that it has just gained.
    setAddResourceEnabled(chosenCard() != nullptr);
    createEffectAndPlay(get("EffectDest"), "bianyuan");
}

// Also called when no effect is running, where it simply empties the row. The row is cleared
// before updateStrenCardInfo, so the preview no longer counts the old materials.
void StrenCardLayer::emptyRowAndOpenGate() {
    flights_.stopAllActions();
    flights_.removeAllChildren();
    clearAllStuff();
    updateStrenCardInfo();
    row_.setScrollEnabled(chosenCard() != nullptr);
    isEffectPlaying_ = false;
    isStrenAable_ = true;
}

}  // namespace game
