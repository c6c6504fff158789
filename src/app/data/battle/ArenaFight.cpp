/*
 * Sends the chosen formation until an answer comes and turns the server's fight result into one
 * event, resolved or refused. Answers are heard only while the subscription from listen() is held.
 */
#include "app/data/battle/ArenaFight.h"

#include "app/data/battle/Resend.h"
#include "proto/arena.pb.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

Subscription ArenaFight::listen() {
    return net_.addEvent(MSG_TYPE::JJC_RES, this, &ArenaFight::onPvpFightRes);
}

void ArenaFight::reqLineUp(int formation) {
    auto request = getMsgInfo(MSG_TYPE::JJC_REQ);
    request.set_msgtype(cs::CLT_JJC_LINEUP);
    request.mutable_lineup()->set_lineup(formation);
    awaited_ = true;
    sendUntilAnswered(net_, reconnect_, MSG_TYPE::JJC_REQ, request);
}

void ArenaFight::onPvpFightRes(const cs::JjcRes& answer) {
    reconnect_.stopCustomReconnect();
    // The wait ends only on a fight answer; other arena answers leave it open, and a repeated
    // fight answer is dropped.
    if (answer.msgtype() != cs::PVP_FIGHT || !std::exchange(awaited_, false)) return;
    if (!answer.has_fight() || answer.fight().succ() != 0) return dispatchEvent(kFightRefused);

    star_ = static_cast<ResultGrade>(answer.fight().star());
    cs::FightInfo fight;
    *fight.mutable_hurt() = answer.fight().hurt();
    // The event carries the address of a local, so listeners must finish with the fight during the
    // dispatch.
    dispatchEvent(kFightResolved, {&fight});
}

}  // namespace game
