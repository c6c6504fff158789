#pragma once

namespace cs {
class FightInfo;
}

namespace game {

/// A fight's actions as the server sent them, which only `FightReplay` reads. They last while their event is
/// dispatched.
struct FightActions {
    const cs::FightInfo* info = nullptr;
};

}  // namespace game
