#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace game {

/// The pieces on the forge's plate, in the order of the model's entries, and their flights from and to the list.
class ForgePlate {
public:
    explicit ForgePlate(engine::Node& plate) : plate_(plate) {}

    /// Lays a piece down at once. `onTap` gets its position as it is at the tap.
    engine::Node& put(std::unique_ptr<engine::Node> piece, std::function<void(int position)> onTap);
    /// The same, with a flight from a list item.
    void flyIn(std::unique_ptr<engine::Node> piece, const engine::Node& item, std::function<void(int position)> onTap);
    /// Flies a piece back to its item and removes it. `onGone` gets the position that it then had.
    void flyOut(int position, const engine::Node& item, std::function<void(int position)> onGone);
    /// Ends the flights back to the list at once, as if they were over: what the player took off is off the plate.
    void finishFlightsOut();
    void clear();

    bool isEmpty() const { return pieces_.empty(); }
    /// Nothing is flying.
    bool isLanded() const { return flights_ == 0; }

    /// Adds something that is no piece, such as a result, so far right of the middle.
    engine::Node& display(std::unique_ptr<engine::Node> thing, float offset = 0);

private:
    int positionOf(const engine::Node& piece) const;
    engine::Vec2 placeOf(int position) const;
    void layOut();
    void remove(engine::Node& piece);

    struct FlightOut {
        engine::Node* piece;
        std::function<void(int position)> onGone;
    };

    engine::Node& plate_;
    std::vector<engine::Node*> pieces_;
    std::vector<FlightOut> flightsOut_;
    int flights_ = 0;
};

}  // namespace game
