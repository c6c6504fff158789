/*
 * Tells a tap from a hold on a card, for cards that stand alone and for tiles of a list. A touch
 * is only watched, never claimed; the recognizer notes where and when it began, may open the
 * detail while the finger moves, and settles the rest when it lifts. At most one of the two
 * actions follows from a touch.
 */
#include "app/screens/cards/picker/CardGesture.h"

#include <cmath>

#include "app/screens/cards/CardDetailLayer.h"
#include "engine/base/Runtime.h"
#include "engine/ui/ScrollView.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTolerance = 45;
constexpr int64_t kHoldSeconds = 2;

// Measures each axis by itself: 45 points across and 45 up still pass, 46 across alone does not.
bool pointRectJudge(const Touch& touch) {
    return std::abs(touch.position.x - touch.start.x) <= kTolerance &&
           std::abs(touch.position.y - touch.start.y) <= kTolerance;
}

class Recognizer {
public:
    Recognizer(Node& area, CardGesture gesture) : area_(area), gesture_(std::move(gesture)) {}

    TouchClaim onTouchBegan(const Touch& touch) {
        beganOnCard_ = area_.hitTest(touch.position);
        // In a list a touch that began beside the card is watched too, so the mask depends on
        // beganOnCard_ and not on the claim.
        if (!(gesture_.list ? isCardTouchEnabledInTableView(touch) : beganOnCard_)) return TouchClaim::Decline;
        showMask(beganOnCard_);
        touchBegan_ = deviceTime();
        isExecute_ = false;
        return TouchClaim::Watch;
    }

    // Opens the detail while the finger is still down; isExecute_ then keeps later moves and the
    // lift from acting again.
    void onTouchMoved(const Touch& touch) {
        if (!isExecute_ && isHeld() && pointRectJudge(touch)) showDetailLayer(touch);
    }

    void onTouchEnded(const Touch& touch) {
        showMask(false);
        if (isExecute_ || (gesture_.list ? gesture_.list->wasDragged() : !pointRectJudge(touch))) return;
        // Set before the action, because onTap may close the screen that holds the area.
        if (gesture_.lockFor > 0) area_.lockTouchFor(gesture_.lockFor);
        // A finger at rest sends no moves, so its hold is first noticed here.
        if (isHeld()) {
            showDetailLayer(touch);
        } else if (area_.hitTest(touch.position)) {
            gesture_.onTap();
        }
    }

    void showMask(bool shown) const {
        if (gesture_.mask) gesture_.mask->setVisible(shown);
    }

private:
    bool isCardTouchEnabledInTableView(const Touch& touch) const { return gesture_.list->hitTest(touch.position); }
    // For a touch that began at second 100 this is false at 101 and true at 102.
    bool isHeld() const { return gesture_.detailOnHold && deviceTime() - touchBegan_ >= kHoldSeconds; }

    // Every card of a list follows the touch, and only the one on which it began may answer a hold.
    void showDetailLayer(const Touch& touch) {
        if (!beganOnCard_ || !(gesture_.holdMayStray || area_.hitTest(touch.position))) return;
        isExecute_ = true;
        CardDetailLayer::open(gesture_.detailOnHold);
    }

    Node& area_;
    CardGesture gesture_;
    int64_t touchBegan_ = 0;
    bool beganOnCard_ = false;
    bool isExecute_ = false;
};

}  // namespace

void attachGesture(Node& area, CardGesture gesture) {
    // The callbacks share the recognizer and keep it alive; it refers to the area on which they
    // are registered.
    const auto recognizer = std::make_shared<Recognizer>(area, std::move(gesture));
    area.listenToTouches({.began = [recognizer](const Touch& touch) { return recognizer->onTouchBegan(touch); },
                          .moved = [recognizer](const Touch& touch) { recognizer->onTouchMoved(touch); },
                          .ended = [recognizer](const Touch& touch) { recognizer->onTouchEnded(touch); },
                          .cancelled = [recognizer](const Touch&) { recognizer->showMask(false); }});
}

}  // namespace game
