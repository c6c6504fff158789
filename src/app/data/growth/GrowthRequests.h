#pragma once

#include "app/data/cards/PlayerCard.h"

namespace game {

/// What the growth and healing screens ask of the server. The card manager takes the answers.
/// Breakthrough and cure slots count from 1.
class GrowthRequests {
public:
    explicit GrowthRequests(Net& net) : net_(net) {}

    void strenReq(const PlayerCard& target, const CardList& materials) const;
    void onTrainCardReq(const PlayerCard& card, bool isExpert) const;
    /// One evolve training.
    void onStrenExpAddReq(Wid wid) const;
    /// The upgrade that is due.
    void onStrenEvolveReq(Wid wid) const;
    void startActivate(const PlayerCard& card, int slot, const PlayerCard& useUp) const;

    /// One stunt learning; the server chooses the currency.
    void startTrain(const PlayerCard& card) const;
    /// Neither sends anything for a stunt that the card does not hold.
    void addLock(const PlayerCard& card, int stuntId) const;
    void releaseLock(const PlayerCard& card, int stuntId) const;

    void onCureInfoReq() const;
    void onCureCardReq(int slot, const PlayerCard& card) const;
    void onFastCureReq(int slot, const PlayerCard& card) const;
    void onOpenCureSlotReq() const;

private:
    void sendEvolve(int operation, Wid wid) const;
    void sendStunt(int operation, const PlayerCard& card, int position) const;
    void sendCure(int operation, int wireSlot, int cardId, Wid wid) const;

    Net& net_;
};

}  // namespace game
