#pragma once

#include <functional>

#include "app/data/explore/ExploreManager.h"
#include "engine/scene/Node.h"

namespace game {

/// The event library at the top of the exploration scene. Slots and pages count from 1.
class EventStrip {
public:
    /// `onOpen` gets a tapped event that can be started.
    EventStrip(Node& scene, ExploreManager& explore, std::function<void(const ExploreEvent&)> onOpen);

    void setEventNum();
    void setEventLibrary();

private:
    Node& slot(int number);
    Node& page(int number);
    void setEventOne(const ExploreEvent& event, int number);
    void eventSlotClick(const ExploreEvent& event);
    void insertNewEvent(int number);
    void showBtnClick();
    void eventLibSrollToLeft() { srollAction(1); }
    void eventLibSrollToRight() { srollAction(-1); }
    void srollAction(int pages);
    void offerSlot();

    Node& scene_;
    Node& bar_;
    ExploreManager& explore_;
    std::function<void(const ExploreEvent&)> onOpen_;
    Vec2 barHome_;
    Weak<Node> newcomer_;
    int curLibState_ = 1;
    int maxState_ = 0;
    bool showEventLib_ = true;
};

}  // namespace game
