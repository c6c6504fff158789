#pragma once

#include "app/data/Model.h"
#include "app/data/battle/FightActions.h"
#include "app/data/battle/ResultInfo.h"

namespace game {

class LevelManager;
class ReconnectManager;

/// The exchange with the server for the fight at one node. Requests are repeated, so only the first answer to the step
/// now awaited counts.
class CampaignFight : public engine::EventSource {
public:
    /// Stratagems and melee. A fast fight and a refused line-up have none, and go straight on to the award.
    static constexpr engine::Event<FightActions> kFightResolved{"fightResolved"};
    static constexpr engine::Event<FightActions> kChaseResolved{"chaseResolved"};
    static constexpr engine::Event<> kChaseRefused{"chaseRefused"};
    static constexpr engine::Event<ResultInfo> kAwarded{"awarded"};
    static constexpr engine::Event<> kAwardRefused{"awardRefused"};

    CampaignFight(Net& net, ReconnectManager& reconnect, int sectionId, int tollgateId, int teamIndex);

    /// Formation 0 is none.
    void requestLineUp(int formation);
    void requestFastFight();
    void requestChase();
    void requestAward();

    /// Takes every answer that `LevelManager` relays, for as long as the subscription lasts.
    engine::Subscription follow(LevelManager& levels);

private:
    static constexpr int kNothing = 0;

    void onAnswer(const cs::CsTollgateRes& answer);

    void sendLineUp(int formation);
    void send(const cs::CsTollgateReq& request, int answerKind);
    void onLineUp(const cs::CsTollgateRes& answer);
    void onChase(const cs::CsTollgateRes& answer);
    void onAward(const cs::CsTollgateRes& answer);

    Net& net_;
    ReconnectManager& reconnect_;
    int sectionid_;
    int levelid_;
    int teamIdx_;
    bool bFastFight_ = false;
    int awaited_ = kNothing;
};

}  // namespace game
