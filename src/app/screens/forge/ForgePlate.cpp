/*
 * Keeps the nodes on the plate in step with the model's entries: index n in pieces_ stands for
 * entry n there, so callers must change both in the same order. A flight counts in flights_ from
 * take-off to landing, and the row is realigned only when that count is back at zero. A piece
 * flying back stays in pieces_ until remove() takes it off and hands its index to the caller, who
 * then drops the model's entry.
 */
#include "app/screens/forge/ForgePlate.h"

#include <algorithm>

#include "engine/scene/Layer.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLine = 1;
constexpr float kSpacing = 20;
constexpr double kFlightTime = 0.2;
constexpr double kShiftTime = 0.1;

}  // namespace

Node& ForgePlate::put(std::unique_ptr<Node> piece, std::function<void(int)> onTap) {
    Node& added = plate_.addChild(std::move(piece)).setName("Piece");
    // The index is looked up at the tap, since removals move later pieces down.
    added.onTap([this, &added, onTap = std::move(onTap)] { onTap(positionOf(added)); });
    pieces_.push_back(&added);
    for (int i = 0; i < std::ssize(pieces_) && isLanded(); ++i) pieces_[i]->setPosition(placeOf(i));
    return added;
}

void ForgePlate::flyIn(std::unique_ptr<Node> piece, const Node& item, std::function<void(int)> onTap) {
    // Counted before put(), which then sees a flight and leaves the other pieces where they are.
    ++flights_;
    put(std::move(piece), std::move(onTap))
        .setPosition(plate_.toLocal(item.worldPosition()))
        .runSequence(
            {act::moveTo(kFlightTime, {screenCenter().x, kLine}), act::call([this] { --flights_, layOut(); })});
}

void ForgePlate::flyOut(int position, const Node& item, std::function<void(int)> onGone) {
    ++flights_;
    Node& piece = *pieces_.at(position);
    flightsOut_.push_back({&piece, std::move(onGone)});
    // Callers check isLanded() first: stopping a piece that is still flying in would drop its
    // landing call, and flights_ would not get back to zero.
    piece.stopAllActions();
    piece.runSequence(
        {act::moveTo(kFlightTime, plate_.toLocal(item.worldPosition())), act::call([this, &piece] { remove(piece); })});
}

void ForgePlate::finishFlightsOut() {
    while (!flightsOut_.empty()) {
        Node& piece = *flightsOut_.front().piece;
        piece.stopAllActions();
        remove(piece);
    }
}

void ForgePlate::remove(Node& piece) {
    const auto flight = std::ranges::find(flightsOut_, &piece, &FlightOut::piece);
    if (flight == flightsOut_.end()) return;  // cleared away meanwhile
    // Moved out before the erase, which destroys the entry that holds it.
    const auto onGone = std::move(flight->onGone);
    flightsOut_.erase(flight);
    const int last = positionOf(piece);
    pieces_.erase(pieces_.begin() + last);
    piece.removeFromParent();
    --flights_;
    layOut();
    onGone(last);
}

// Pending onGone callbacks are dropped uncalled, so the caller has to empty the model's entries
// itself.
void ForgePlate::clear() {
    for (Node* piece : std::exchange(pieces_, {})) piece->removeFromParent();
    flightsOut_.clear();
    flights_ = 0;
}

// The thing does not enter pieces_: isEmpty() ignores it and clear() leaves it, so the caller sees
// to its removal.
Node& ForgePlate::display(std::unique_ptr<Node> thing, float offset) {
    return plate_.addChild(std::move(thing)).setCascadeOpacity(true).setPosition({screenCenter().x + offset, 0});
}

int ForgePlate::positionOf(const Node& piece) const {
    return static_cast<int>(std::ranges::find(pieces_, &piece) - pieces_.begin());
}

Vec2 ForgePlate::placeOf(int position) const {
    // Centres the row: four pieces get offsets of -30, -10, 10 and 30.
    return {screenCenter().x + (position - (std::ssize(pieces_) - 1) / 2.0) * kSpacing, kLine};
}

void ForgePlate::layOut() {
    // Moves add up, so the pieces line up only when the last flight is over.
    for (int i = 0; i < std::ssize(pieces_) && isLanded(); ++i) {
        pieces_[i]->stopAllActions();
        pieces_[i]->setTag(i + 1).runAction(act::moveTo(kShiftTime, placeOf(i)));
    }
}

}  // namespace game
