/*
 * Checks how a logged-in session notices a silent server, shows the waiting layer, repeats the
 * login and recovers, or gives up when the server closes the link. The scripted peer decides what
 * is answered, advance() moves the time, and the delegate counts layers, accepted logins and
 * returns to the login scene. The tests share one fixture whose helper brings the link into the
 * silent state.
 */
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/ReconnectManager.h"
#include "app/data/login/TimeManager.h"
#include "app/net/Net.h"
#include "support/net/LoggedInTest.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kLogin[] = "LOGIN_REQ AccName: \"test\" Uin: 77 Enc: \"secret\"";

class LinkTest : public LoggedInTest {
protected:
    // The pushed tip makes the silence start here. The layer must still be absent after 3.9
    // seconds and present after 6.4. A failed ASSERT ends only this helper, not the calling test.
    void fallSilent() {
        push(MSG_TYPE::SYS_TIP, "");
        peer.ignoreAll();
        advance(3.9);
        ASSERT_EQ(delegate.holdOnLayers, 0);
        advance(2.5);
        ASSERT_EQ(delegate.holdOnLayers, 1);
    }
};

TEST_F(LinkTest, TheClockKeepsItsFirstOffsetAndTheHeartbeatEchoesTheLastTime) {
    const int64_t lead = now() - deviceTime();
    EXPECT_NEAR(lead, kServerLead, 1);
    peer.answer(MSG_TYPE::HEART_REQ, "SvrTime: 1200000");
    advance(4);
    EXPECT_THAT(peer.takeRequests(), ElementsAre(fmt::format("HEART_REQ SvrTime: {}", kStartTime + kServerLead),
                                                 "HEART_REQ SvrTime: 1200000"));
    // Heartbeat answers change the echoed time but not the offset set at login. 1200000 seconds
    // are 20000 whole minutes, in January 1970, hence month 1 and seconds "00".
    EXPECT_EQ(now() - deviceTime(), lead);
    EXPECT_EQ(session.timeManager().getSvrMonth(), 1);
    EXPECT_EQ(session.timeManager().getSvrSecond(), "00");
}

TEST_F(LinkTest, SilenceLeadsToALoginThatReloadsNothing) {
    const CardPtr leader = player().getCardManager().getImportTeamLeader();
    fallSilent();
    advance(4);
    EXPECT_THAT(sent(), ElementsAre(kLogin, kLogin, kLogin));
    EXPECT_EQ(delegate.holdOnLayers, 1);

    scriptLogin();
    advance(20);
    EXPECT_THAT(sent(), ElementsAre(kLogin));
    EXPECT_EQ(delegate.holdOnLayers, 0);
    EXPECT_EQ(delegate.acceptedLogins, 1);
    // The same card object is still the leader, so the repeated login kept the loaded data.
    EXPECT_EQ(player().getCardManager().getImportTeamLeader(), leader);
}

TEST_F(LinkTest, AServerThatComesBackGetsOneLogin) {
    peer.stopListening();
    fallSilent();
    advance(6);
    scriptLogin();
    peer.startListening();
    advance(10);
    EXPECT_THAT(sent(), ElementsAre(kLogin));
    EXPECT_EQ(delegate.holdOnLayers, 0);
}

TEST_F(LinkTest, OtherDataDuringAnAttemptDoesNotStallTheReconnecting) {
    fallSilent();
    push(MSG_TYPE::SYS_TIP, "Tip: 'busy'");
    scriptLogin();
    peer.ignore(MSG_TYPE::HEART_REQ);
    advance(3);
    EXPECT_EQ(delegate.holdOnLayers, 0);
}

TEST_F(LinkTest, ALayerThatLeftWithItsSceneIsShownAgainUntilAnyAnswer) {
    fallSilent();
    delegate.holdOnLayers = 0;
    session.reconnectManager().reconnectLayerExit();
    advance(2);
    EXPECT_EQ(delegate.holdOnLayers, 1);
    // Even a refusal proves that the server answers, so it takes the layer away.
    push(MSG_TYPE::LOGIN_RES, "Succ: -1");
    EXPECT_EQ(delegate.holdOnLayers, 0);
}

TEST_F(LinkTest, ACloseByTheServerStopsEverythingAndANewLoginWorks) {
    int resends = 0;
    session.reconnectManager().addCustomReconnect(5, [&] { ++resends; });
    fallSilent();
    peer.closeLinks();
    advance(2);
    EXPECT_EQ(delegate.loginScenes, 1);
    EXPECT_EQ(delegate.holdOnLayers, 0);

    resends = 0;
    peer.takeRequests();
    advance(20);
    EXPECT_THAT(peer.takeRequests(), IsEmpty());
    EXPECT_EQ(peer.openLinks(), 0u);
    EXPECT_EQ(resends, 0);

    const CardPtr oldLeader = player().getCardManager().getImportTeamLeader();
    scriptLogin();
    startFlow();
    pressLogin();
    EXPECT_EQ(delegate.acceptedLogins, 2);
    // After a return to the login scene the data is loaded anew, unlike after a reconnect. The old
    // card, held by this pointer, must still answer calls.
    EXPECT_NE(player().getCardManager().getImportTeamLeader(), oldLeader);
    EXPECT_FALSE(oldLeader->isInPvpTeam() || oldLeader->isOnCure());
}

TEST_F(LinkTest, ThereIsOneResenderAndATicketStopsOnlyItsOwn) {
    ReconnectManager& manager = session.reconnectManager();
    std::string calls;
    Ticket first = manager.addCustomReconnect(2, [&] { calls += 'a'; });
    // Cancelling this ticket must leave 'a' running, which is due twice in four seconds. Once 'a'
    // is cancelled 'c' can start; without an interval of its own it is called once in 19 seconds.
    manager.addCustomReconnect(1, [&] { calls += 'b'; }).cancel();
    advance(4);
    first.cancel();
    manager.addCustomReconnect([&] { calls += 'c'; });
    advance(19);
    manager.stopCustomReconnect();
    advance(10);
    EXPECT_EQ(calls, "aac");
}

}  // namespace
}  // namespace game
