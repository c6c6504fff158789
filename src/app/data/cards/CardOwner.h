#pragma once

#include "app/data/Model.h"
#include "engine/base/Weak.h"

namespace game {

/// Tells the cards, which know nothing else of the arena, whether they fight there.
class ArenaTeams : public engine::Tracked {
public:
    virtual bool holdsCard(Wid wid) const = 0;

protected:
    ~ArenaTeams() = default;
};

/// What a card's rules read of its player. The record and the clock outlive every login, as a shared card may.
struct CardOwner {
    const PlayerRecord& record;
    const ServerClock& clock;
    engine::Weak<const ArenaTeams> arena;
};

}  // namespace game
