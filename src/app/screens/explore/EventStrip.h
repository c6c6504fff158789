#pragma once

#include <functional>

#include "app/data/explore/ExploreManager.h"
#include "engine/scene/Node.h"

namespace game {

/// The event library at the top of the exploration scene. Slots and pages count from 1.
class EventStrip {
public:
    /// `onOpen` gets a tapped event that can be started.
    EventStrip(engine::Node& scene, ExploreManager& explore, std::function<void(const ExploreEvent&)> onOpen);

    void setEventNum();
    void setEventLibrary();

private:
    engine::Node& slot(int number);
    engine::Node& page(int number);
    void setEventOne(const ExploreEvent& event, int number);
    void eventSlotClick(const ExploreEvent& event);
    void insertNewEvent(int number);
    void showBtnClick();
    void eventLibSrollToLeft() { srollAction(1); }
    void eventLibSrollToRight() { srollAction(-1); }
    void srollAction(int pages);
    void offerSlot();

    engine::Node& scene_;
    engine::Node& bar_;
    ExploreManager& explore_;
    std::function<void(const ExploreEvent&)> onOpen_;
    engine::Vec2 barHome_;
    engine::Weak<engine::Node> newcomer_;
    int curLibState_ = 1;
    int maxState_ = 0;
    bool showEventLib_ = true;
};

}  // namespace game
