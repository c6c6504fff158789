#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/data/Model.h"

namespace game {

class MainPlayer;

/// The ways to more action points, and what they cost today. The server decides every outcome.
class TiliRefill {
public:
    enum class Way { FREE = 1, MONEY = 2, DIAMOND = 3 };

    struct Offer {
        int64_t price = 0;
        int points = 0;
        std::optional<std::string> refusal;  ///< what the player is told when she cannot pay; nothing when she can
    };

    TiliRefill(Net& net, MainPlayer& player, const ServerClock& clock) : net_(net), player_(player), clock_(clock) {}

    /// Twice as dear with every purchase of the day.
    Offer forGold() const;
    /// Dearer by a fixed amount with every purchase of the day.
    Offer forDiamonds() const;
    /// 0 when it can be claimed now.
    int64_t secondsToFreeClaim() const;

    void request(Way way) const;
    /// The player's values are up to date by then.
    engine::Subscription onAnswer(std::function<void(bool granted)> listener) const;

private:
    Net& net_;
    MainPlayer& player_;
    const ServerClock& clock_;
};

}  // namespace game
