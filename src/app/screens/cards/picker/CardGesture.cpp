#include "app/screens/cards/picker/CardGesture.h"

#include <cmath>

#include "engine/base/Runtime.h"
#include "engine/ui/ScrollView.h"

namespace game {
namespace {

constexpr float kTolerance = 45;
constexpr int64_t kHoldSeconds = 2;

bool pointRectJudge(const Touch& touch) {
    return std::abs(touch.position.x - touch.start.x) <= kTolerance &&
           std::abs(touch.position.y - touch.start.y) <= kTolerance;
}

class Recognizer {
public:
    Recognizer(Node& area, CardGesture gesture) : area_(area), gesture_(std::move(gesture)) {}

    TouchClaim onTouchBegan(const Touch& touch) {
        const bool isOnCard = area_.hitTest(touch.position);
        if (!(gesture_.list ? gesture_.list->hitTest(touch.position) : isOnCard)) return TouchClaim::Decline;
        showMask(isOnCard);
        touchBegan_ = deviceTime();
        isExecute_ = false;
        return TouchClaim::Watch;
    }

    void onTouchMoved(const Touch& touch) {
        if (isExecute_ || !isHeld() || !pointRectJudge(touch) || !area_.hitTest(touch.position)) return;
        isExecute_ = true;
        gesture_.onHold();
    }

    void onTouchEnded(const Touch& touch) {
        showMask(false);
        if (isExecute_ || (gesture_.list ? gesture_.list->wasDragged() : !pointRectJudge(touch))) return;
        if (gesture_.lockFor > 0) area_.lockTouchFor(gesture_.lockFor);
        if (area_.hitTest(touch.position)) (isHeld() ? gesture_.onHold : gesture_.onTap)();
    }

    void showMask(bool shown) const {
        if (gesture_.mask) gesture_.mask->setVisible(shown);
    }

private:
    bool isHeld() const { return gesture_.onHold && deviceTime() - touchBegan_ >= kHoldSeconds; }

    Node& area_;
    CardGesture gesture_;
    int64_t touchBegan_ = 0;
    bool isExecute_ = false;
};

}  // namespace

void attachGesture(Node& area, CardGesture gesture) {
    const auto recognizer = std::make_shared<Recognizer>(area, std::move(gesture));
    area.listenToTouches({.began = [recognizer](const Touch& touch) { return recognizer->onTouchBegan(touch); },
                          .moved = [recognizer](const Touch& touch) { recognizer->onTouchMoved(touch); },
                          .ended = [recognizer](const Touch& touch) { recognizer->onTouchEnded(touch); },
                          .cancelled = [recognizer](const Touch&) { recognizer->showMask(false); }});
}

}  // namespace game
