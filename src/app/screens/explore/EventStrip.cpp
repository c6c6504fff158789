/*
 * Shows the explorer's events as slots on pages of five inside a bar that folds away upwards.
 * SetEventLibrary rebuilds everything from the manager, returns to the first page and, when a new
 * event has come, lets insertNewEvent fly it in. The arrows move curLibState_ between 1 and
 * maxState_, and the pages slide to match. A tap on a slot claims a waiting award or passes the
 * event to the owner's callback.
 */
#include "app/screens/explore/EventStrip.h"

#include "app/screens/explore/ExploreCommon.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "app/shell/dialogs/DiamondOffer.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "db/ExploreTables.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace game {

using namespace engine;

namespace {

constexpr int kSlotsPerPage = 5;
constexpr int kPages = kMostEventSlots / kSlotsPerPage;
constexpr float kSlotStep = 110;
constexpr float kPageStep = kSlotStep * kSlotsPerPage;
constexpr float kHideRise = 230;
constexpr double kSlideTime = 0.2;
constexpr double kWiggleStagger = 0.1;
constexpr double kWiggleStep = 0.05;
constexpr double kIconLock = 0.5;
constexpr Color kGoing{0, 255, 0};
constexpr Color kAwardWaits{255, 255, 0};

constexpr int kNewcomerZ = 5;
constexpr float kNewcomerRise = 60;
constexpr double kFlyInStep = 0.2;
constexpr double kFlyInTime = 0.95;

constexpr const char* kGreyGround = "photo/eventIcon/small_gray.png";

std::string groundOf(const ExploreEvent& event) {
    return event.row() ? formatText("photo/eventIcon/small_%d.png", event.row()->floorPic) : kGreyGround;
}

std::string iconOf(const ExploreEvent& event) {
    return event.row() ? formatText("photo/eventIcon/%d.png", event.row()->eventIcon) : "";
}

// The centre of the slot within its page, so it repeats every five slots: slot 1 lies at 55 and
// slot 7, second on its page, at 165.
float homeOf(int slot) {
    return kSlotStep * ((slot - 1) % kSlotsPerPage + 0.5f);
}

void slideTo(Node& node, Vec2 place) {
    // A slide still under way is dropped, so that quick taps do not leave two moves pulling at one
    // node.
    node.stopAllActions();
    node.runAction(act::moveTo(kSlideTime, place));
}

}  // namespace

EventStrip::EventStrip(Node& scene, ExploreManager& explore, std::function<void(const ExploreEvent&)> onOpen)
    : scene_(scene),
      bar_(scene.get("eventBar")),
      explore_(explore),
      onOpen_(std::move(onOpen)),
      barHome_(bar_.position()) {
    onButton(bar_.get("showBtn"), [this] { showBtnClick(); });
    onButton(bar_.get("leftBtn"), [this] { eventLibSrollToLeft(); });
    onButton(bar_.get("rightBtn"), [this] { eventLibSrollToRight(); });
    onButton(bar_.get("addBtn"), [this] { offerSlot(); });
}

Node& EventStrip::slot(int number) {
    return bar_.get(formatText("event_%d", number));
}

Node& EventStrip::page(int number) {
    return bar_.get(formatText("subLib_%d", number));
}

void EventStrip::setEventNum() {
    bar_.label("eventLabel").setText(formatText("%d/%d", explore_.getEventNum(), explore_.getExploreMaxLib()));
    // The dot stands for events that the folded bar hides, so it goes out when the bar is open.
    bar_.get("redDot").setVisible(!showEventLib_ && explore_.getEventNum() > 0);
}

// Undoes whatever an animation has left, as it may be called in the middle of one: the flying copy
// is removed, and pages and slots are stopped and put back in place, with the slots upright.
void EventStrip::setEventLibrary() {
    if (newcomer_) newcomer_->removeFromParent();
    curLibState_ = 1;
    for (int number = 1; number <= kPages; ++number) page(number).setX((number - 1) * kPageStep).stopAllActions();
    // Only kMostEventSlots slots can be shown; events beyond that are left out.
    const int count = std::min(explore_.getEventNum(), kMostEventSlots);
    for (int number = 1; number <= kMostEventSlots; ++number) {
        slot(number).setVisible(number <= count).setX(homeOf(number)).setRotation(0).stopAllActions();
        if (number <= count) setEventOne(explore_.getEventLib()[number - 1], number);
    }
    // Rounds up: 5 events give 1 page and 6 give 2. With none it is 0, so srollAction refuses
    // every move.
    maxState_ = (count + kSlotsPerPage - 1) / kSlotsPerPage;
    // A waiting award holds the first slot, so the new event then flies to the second. It needs a
    // second event to be there.
    if (explore_.haveNewEvent() && count > 0) insertNewEvent(explore_.haveEventAward() && count > 1 ? 2 : 1);
    // Cleared after use, so the next rebuild does not play the arrival again.
    explore_.setNewEventFalse();
}

void EventStrip::setEventOne(const ExploreEvent& event, int number) {
    // A running event or a waiting award blocks all slots but the first, which turn grey and take
    // no taps.
    const bool behindAnother = number > 1 && (explore_.haveRunningEvent() || explore_.haveEventAward());
    Sprite& ground =
        bar_.image(formatText("event_%d", number)).setTexture(behindAnother ? kGreyGround : groundOf(event));

    Label& text = ground.label("desLabel");
    switch (event.stat) {
        case SEEK_EVENT_STAT::START: text.setText(MESSAGE_TIPS::EXPLORE_TIPS_GOING).setColor(kGoing); break;
        case SEEK_EVENT_STAT::AWARD: text.setText(MESSAGE_TIPS::EXPLORE_TIPS_AWARD).setColor(kAwardWaits); break;
        default: text.setText(event.describe()).setColor(Color::white()); break;
    }

    Button& icon = ground.get<Button>("eventIcon").setPictures(iconOf(event));
    // The handler keeps a copy of the event, since the library may change before the tap. It may
    // refer to the icon, because the icon owns it.
    icon.setTag(number).onTap([this, &icon, event] {
        icon.lockTouchFor(kIconLock);
        eventSlotClick(event);
    });
    // While an event runs, even the first slot takes no tap; while an award waits, the first slot
    // does, so that it can be claimed.
    icon.setTouchEnabled(!explore_.haveRunningEvent() && !behindAnother);
}

// A started event is ignored here as well, whatever the icon's touch setting.
void EventStrip::eventSlotClick(const ExploreEvent& event) {
    if (event.stat == SEEK_EVENT_STAT::AWARD) {
        app().playSound(SOUNDS_FX::EXPLOREAWARD);
        explore_.eventAwardReq(event.svrIdx);
    } else if (event.stat != SEEK_EVENT_STAT::START) {
        onOpen_(event);
    }
}

void EventStrip::insertNewEvent(int number) {
    const ExploreEvent& event = explore_.getEventLib()[number - 1];
    // Read before the loop shifts the slots, so the copy flies to the slot's final place.
    const Vec2 target = slot(number).worldPosition();
    // From the new slot on, each starts one step to the left, where its event stood before, and
    // moves right when the copy has arrived: slot 2 waits at 55 and ends at 165.
    for (int moved = number; moved <= number + kSlotsPerPage; ++moved) {
        slot(moved)
            .setX(homeOf(moved) - kSlotStep)
            .runSequence({act::delay(kFlyInTime), act::moveBy(kSlideTime, {kSlotStep, 0})});
    }
    // Runs alongside the slot's move from the loop; the slot stays hidden until 0.95 s, when the
    // flying copy goes.
    slot(number).hide().runSequence({act::delay(kFlyInTime), act::show()});

    Node& copy = scene_.addAt<Sprite>(kNewcomerZ, groundOf(event))
                     .setPosition(screenCenter() + Vec2(0, kNewcomerRise))
                     .setScaleY(0);
    copy.add<Sprite>(iconOf(event)).centerInParent();
    // Both sequences run at once. The five steps would take 1.0 s, and the second sequence removes
    // the copy at 0.95 s, as the real slot appears.
    copy.runSequence({act::scaleTo(kFlyInStep, 1.5f), act::scaleTo(kFlyInStep, 1, 0.8f), act::scaleTo(kFlyInStep, 1.2f),
                      act::scaleTo(kFlyInStep, 1), act::moveTo(kFlyInStep, target)});
    copy.runSequence({act::delay(kFlyInTime), act::removeSelf()});
    // Remembered so that a rebuild can remove the copy in mid-flight.
    newcomer_ = &copy;
}

void EventStrip::showBtnClick() {
    showEventLib_ = !showEventLib_;
    // Measured from the stored home, not from the present position, so folding in the middle of a
    // slide does not make the bar drift.
    slideTo(bar_, barHome_ + Vec2(0, showEventLib_ ? 0 : kHideRise));
    bar_.get<Button>("showBtn").setPictures(showEventLib_ ? "Json/Explore/bt_yincang.png"
                                                          : "Json/Explore/bt_zhankai.png");
    // The red dot depends on whether the bar is open, so it is set again after the switch.
    setEventNum();
}

void EventStrip::srollAction(int pages) {
    // A step past the first or last page in use is ignored, which also keeps the slot numbers
    // below in range.
    if (curLibState_ + pages < 1 || curLibState_ + pages > maxState_) return;
    curLibState_ += pages;
    // The current page comes to x 0 and the others line up beside it: on page 2, page 1 goes to
    // -550 and page 3 to 550.
    for (int number = 1; number <= kPages; ++number)
        slideTo(page(number), {(number - curLibState_) * kPageStep, page(number).position().y});
    for (int j = 0; j < kSlotsPerPage; ++j) {
        // The slots shake one after another once the page has arrived: the first after 0.2 s, the
        // fifth after 0.6 s. The last turn is to 0 degrees, so they end upright.
        std::vector<Action> wiggle{act::delay(kSlideTime + j * kWiggleStagger)};
        for (const float degrees : {-5.0f, 4.0f, -3.0f, 2.0f, -1.0f, 0.0f})
            wiggle.push_back(act::rotateTo(kWiggleStep, degrees));
        // On page 2 this covers slots 6 to 10, including hidden ones.
        slot((curLibState_ - 1) * kSlotsPerPage + j + 1).runSequence(std::move(wiggle));
    }
}

void EventStrip::offerSlot() {
    // At the highest number of slots the player gets a message instead of an offer.
    if (explore_.getExploreMaxLib() >= kMostEventSlots)
        return runningScene().showMessageBox(MESSAGE_TIPS::EXPLORE_EVENTLIB_MAX);
    offerForDiamonds(scene_, kEventSlotPrice, MESSAGE_TIPS::EXPLORE_ADD_EVENTLIB, [this] { explore_.addMaxSlotReq(); });
}

}  // namespace game
