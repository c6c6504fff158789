/*
 * Takes one campaign fight through its steps with the server: the line-up, a chase when asked for,
 * and the award. Each request notes the kind of answer it waits for and goes out through the
 * re-sender. Answers come back by way of `LevelManager`, so none arrives unless `follow` has been
 * called and its subscription kept. A matching answer becomes an event for the listeners, or leads
 * straight on to the award request. Only one step is awaited at a time, as a new request
 * overwrites `awaited_`.
 */
#include "app/data/battle/CampaignFight.h"

#include "app/data/battle/Resend.h"
#include "app/data/campaign/LevelManager.h"
#include "proto/campaign.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

CampaignFight::CampaignFight(Net& net, ReconnectManager& reconnect, int sectionId, int tollgateId, int teamIndex)
    : net_(net), reconnect_(reconnect), sectionid_(sectionId), levelid_(tollgateId), teamIdx_(teamIndex) {}

void CampaignFight::requestLineUp(int formation) {
    // The flag outlives the request, since `onLineUp` reads it when the answer comes. Left over
    // from a fast fight, it would skip the replay.
    bFastFight_ = false;
    sendLineUp(formation);
}

void CampaignFight::requestFastFight() {
    bFastFight_ = true;
    sendLineUp(0);
}

void CampaignFight::sendLineUp(int formation) {
    auto request = getMsgInfo(MSG_TYPE::TOLLGATE_REQ);
    request.set_msgtype(cs::CLT_TG_LINEUP);
    request.mutable_lineup()->set_lineup(formation);
    request.mutable_lineup()->set_fastfight(bFastFight_ ? 1 : 0);
    request.mutable_lineup()->set_sectionid(sectionid_);
    request.mutable_lineup()->set_tollgateid(levelid_);
    send(request, cs::SVR_TG_LINEUP);
}

void CampaignFight::requestChase() {
    auto request = getMsgInfo(MSG_TYPE::TOLLGATE_REQ);
    request.set_msgtype(cs::CLT_TG_FIGHT_SELECT);
    request.mutable_select()->set_sectionid(sectionid_);
    request.mutable_select()->set_tollgateid(levelid_);
    send(request, cs::SVR_TG_FIGTH_SELECT);
}

void CampaignFight::requestAward() {
    auto request = getMsgInfo(MSG_TYPE::TOLLGATE_REQ);
    request.set_msgtype(cs::CLT_TG_SECTION_AWARD);
    request.mutable_award()->set_sectionid(sectionid_);
    request.mutable_award()->set_tollgateid(levelid_);
    send(request, cs::SVR_TG_SECTION_AWARD);
}

void CampaignFight::send(const cs::CsTollgateReq& request, int answerKind) {
    awaited_ = answerKind;
    // The re-sender keeps its own copy of the request, so the caller's local one may go out of
    // scope.
    sendUntilAnswered(net_, reconnect_, MSG_TYPE::TOLLGATE_REQ, request);
}

Subscription CampaignFight::follow(LevelManager& levels) {
    // The listener holds a bare `this`, so the subscription must not outlive this object.
    return levels.addEventListener(LevelManager::kTollgateAnswer,
                                   [this](const cs::CsTollgateRes& answer) { onAnswer(answer); });
}

void CampaignFight::onAnswer(const cs::CsTollgateRes& answer) {
    reconnect_.stopCustomReconnect();
    if (answer.msgtype() != awaited_) return;
    // Cleared before the handler runs, because `onLineUp` may send the award request, which sets
    // `awaited_` anew. Clearing it afterwards would lose that, and the award's answer would be
    // ignored. A repeated answer now finds `kNothing` and is dropped.
    switch (std::exchange(awaited_, kNothing)) {
        case cs::SVR_TG_LINEUP: return onLineUp(answer);
        case cs::SVR_TG_FIGTH_SELECT: return onChase(answer);
        case cs::SVR_TG_SECTION_AWARD: return onAward(answer);
        default: return;
    }
}

void CampaignFight::onLineUp(const cs::CsTollgateRes& answer) {
    if (bFastFight_ || !answer.has_lineup() || answer.lineup().succ() != 0) return requestAward();
    dispatchEvent(kFightResolved, {&answer.lineup().fightinfo()});
}

void CampaignFight::onChase(const cs::CsTollgateRes& answer) {
    // Unlike a refused line-up, a refused chase does not ask for the award. That is left to
    // whoever hears the event.
    if (!answer.has_fightselect() || answer.fightselect().succ() != 0) return dispatchEvent(kChaseRefused);
    dispatchEvent(kChaseResolved, {&answer.fightselect().fightinfo()});
}

void CampaignFight::onAward(const cs::CsTollgateRes& answer) {
    if (!answer.has_award() || answer.award().succ() != 0) return dispatchEvent(kAwardRefused);
    const cs::SectionAward& record = answer.award().award();
    // The grade is cast unchecked, and the team index is the one given to the constructor, not the
    // server's.
    dispatchEvent(kAwarded, ResultInfo{.star = static_cast<ResultGrade>(record.star()),
                                       .award = {.roleExp = record.roleexp(),
                                                 .gold = record.gold(),
                                                 .cardExps = {record.cardexps().begin(), record.cardexps().end()},
                                                 .mvpIdx = record.mvpidx(),
                                                 .cardId = record.cardid(),
                                                 .armId = record.armid(),
                                                 .cardWid = record.cardwid()},
                                       .isEnd = answer.award().isend() == 1,
                                       .teamIndex = teamIdx_});
}

}  // namespace game
