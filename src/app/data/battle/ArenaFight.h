#pragma once

#include "app/data/Model.h"
#include "app/data/battle/FightActions.h"
#include "app/data/battle/ResultInfo.h"

namespace game {

class ReconnectManager;

/// The exchange with the server for one arena fight: a formation out, the whole fight and its grade back.
class ArenaFight : public engine::EventSource {
public:
    static constexpr engine::Event<FightActions> kFightResolved{"fightResolved"};
    static constexpr engine::Event<> kFightRefused{"fightRefused"};

    ArenaFight(Net& net, ReconnectManager& reconnect) : net_(net), reconnect_(reconnect) {}

    /// Answers are heard for as long as the handle lives.
    engine::Subscription listen();
    /// Formation 0 is none.
    void reqLineUp(int formation);
    ResultInfo result() const { return {.isPvp = true, .star = star_, .award = {}}; }

private:
    void onPvpFightRes(const cs::JjcRes& answer);

    Net& net_;
    ReconnectManager& reconnect_;
    bool awaited_ = false;
    ResultGrade star_{};
};

}  // namespace game
