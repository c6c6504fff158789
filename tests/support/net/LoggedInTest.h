#pragma once

#include "support/net/SessionTest.h"
#include "wire/MsgType.h"

namespace game {

/// The fixture of a model's tests: the player is in the world, and the peer answers heartbeats and nothing else.
///
///     player().getMonthCardData().onRewardReq();
///     EXPECT_THAT(sent(), ElementsAre("MONTH_CARD_REQ MsgType: 3"));
///     push(MSG_TYPE::MONTH_CARD_RES, "MsgType: 3 info { ExpireTime: 5 }");
class LoggedInTest : public SessionTest {
protected:
    /// Logs in, so that a derived fixture's members may refer to the managers.
    LoggedInTest() {
        startFlow();
        pressLogin();
        flow.reset();
        peer.ignoreAll();
        peer.answer(MSG_TYPE::HEART_REQ, fmt::format("SvrTime: {}", now()));
        peer.takeRequests();
    }

    /// Replaces all of the player's values, as the server does.
    void setBaseInfo(const std::string& fields) { push(MSG_TYPE::ROLE_INFO_CHG, "BaseInfo { " + fields + " }"); }
    /// Replaces the record of a card, or adds the card.
    void setCard(const std::string& fields) { push(MSG_TYPE::CARD_INFO_CHG, "Op: 3 Card { " + fields + " }"); }
};

}  // namespace game
