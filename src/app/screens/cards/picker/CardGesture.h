#pragma once

#include "app/data/cards/PlayerCard.h"
#include "engine/scene/Node.h"

namespace engine {
class ScrollView;
}

namespace game {

/// What a tap and a hold on a card do. A hold counts once the device's clock has moved on by two whole seconds.
struct CardGesture {
    engine::Callback onTap;
    /// The card whose detail a hold opens. Without one, a hold is a slow tap.
    CardPtr detailOnHold;
    /// Whether a hold still counts once the finger has slipped off the card, within the 45 points.
    bool holdMayStray = false;
    /// Shown while a finger that landed on the card is down.
    engine::Node* mask = nullptr;
    /// With a list, a touch counts when it began in the list and did not drag it. Without, when it began on the card
    /// and ends within 45 points of there.
    const engine::ScrollView* list = nullptr;
    /// For how many seconds after a touch that counted the card ignores the next.
    double lockFor = 0;
};

/// Makes the area answer to the gesture. It swallows nothing, so whatever holds the card still scrolls.
void attachGesture(engine::Node& area, CardGesture gesture);

}  // namespace game
