/*
 * Drives the server over real sockets and checks what happens to links, frames and sessions when
 * things go well, late, wrong or twice. A test gets a ticket from authenticate(), logs in with
 * connect() or login(), and then compares keys(), the names of the messages received in order; an
 * empty string means that nothing arrived. Time is mostly the test's own clock, moved by wait(),
 * while the two tests about speed measure with the steady clock. Some tests open further clients
 * beside the fixture's own to take over a session or to misbehave.
 */
#include <fmt/format.h>
#include <sys/socket.h>

#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <fstream>
#include <thread>

#include "devserver/Messages.h"
#include "proto/shop.pb.h"
#include "tools/devserver/ServerTest.h"
#include "wire/Frame.h"

namespace devserver {
namespace {

using game::MSG_TYPE;
using game::MsgId;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DevserverConnection : public ServerTest {
protected:
    // Most tests never create the folder, and remove_all accepts a path that does not exist.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The process id keeps test processes that run side by side out of each other's folders.
    const std::filesystem::path folder = testing::TempDir() + "devserver-" + std::to_string(getpid());
};

TEST_F(DevserverConnection, DirectoryPointsAtTheOtherRoles) {
    const auto list = TestClient(*server, server->ports().directory).send(cs::DirReq()).last<cs::DirRes>();
    ASSERT_EQ(list.world_size(), 5);
    EXPECT_EQ(list.world(0).worldid(), 1);
    EXPECT_EQ(list.world(0).statflag(), cs::World::Good);
    EXPECT_EQ(list.world(0).port(), server->ports().zone);
    EXPECT_EQ(list.world(0).authport(), server->ports().auth);
    // The zone port leaves a directory request unanswered.
    EXPECT_EQ(TestClient(*server, server->ports().zone).send(cs::DirReq()).keys(), "");
}

TEST_F(DevserverConnection, UinsAreNewOrKept) {
    EXPECT_EQ(authenticate(100002).uin(), 100002);
    // Zero asks for a new uin, and the lowest free one is given: 100001 first, then 100003,
    // because 100002 was claimed above.
    EXPECT_EQ(authenticate(0).uin(), 100001);
    EXPECT_EQ(authenticate(0).uin(), 100003);
}

TEST_F(DevserverConnection, ANewUinIsFoundQuicklyAmongManyAccounts) {
    constexpr int kAccounts = 10'000;
    std::filesystem::create_directories(folder);
    // The files are empty, yet their names alone occupy the uins 100001 to 110000.
    for (int i = 0; i < kAccounts; ++i) std::ofstream(folder / fmt::format("veteran-{}.save", 100'001 + i)).close();
    // A high uin must not move the search: the next one is still 110001 and not 200001.
    std::ofstream(folder / "new-200000.save").close();
    start({.dataFolder = folder});
    // The clock starts after start(), so only the two authentications are measured and not the
    // reading of the folder.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(authenticate(0).uin(), 100'001 + kAccounts);
    EXPECT_EQ(authenticate(0).uin(), 100'002 + kAccounts);
    // Scanning every account for each candidate took seconds here; a second leaves room for the sanitizers.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
}

TEST_F(DevserverConnection, WrongKeyIsRefusedAndThenClosed) {
    ticket = authenticate(0);
    ticket.set_enc("guess");
    EXPECT_NE(connect().last<cs::LoginRes>().succ(), 1);
    // The link outlives the refusal for a while, but requests on it go unanswered; it closes once
    // time has moved on.
    EXPECT_EQ(send<cs::DetailInfoReq>().keys(), "");
    EXPECT_FALSE(zone->closed());
    wait(1);
    EXPECT_TRUE(zone->closed());
}

TEST_F(DevserverConnection, ReloginTakesOverAndBringsWhatWasMissed) {
    login();
    // While muted the server sends nothing, so the new card below goes unnoticed by the client and
    // has to be made up for later.
    server->mute();
    EXPECT_EQ(withPlayer([](Player& player) { player.grantCard(11); }).keys(), "");
    TestClient second(*server, server->ports().zone);
    const auto request = make<cs::LoginReq>(fmt::format("Uin: {} Enc: '{}'", ticket.uin(), ticket.enc()));
    EXPECT_EQ(second.send(request).keys(), "");
    zone.reset();
    second.receive();

    server->resume();
    // The login sent during the mute did not count, so this link gets no heartbeat answer until it
    // logs in again.
    EXPECT_EQ(second.send(cs::CsHeartReq()).keys(), "");
    // The card change that was missed comes ahead of the login's own answer.
    EXPECT_EQ(second.send(request).keys(), "CARD_INFO_CHG LOGIN_RES ROLE_INFO_CHG PLOY_SECTION_INFO_RES");
    // One more login takes the session over, which closes the link that held it.
    EXPECT_EQ(connect().last<cs::LoginRes>().loginseq(), 2);
    EXPECT_TRUE(second.closed());
}

TEST_F(DevserverConnection, ReloginGetsWhatALostConnectionHadNotSent) {
    login();
    // With the heartbeat's answer held back, the card change that follows has to wait behind it,
    // and both are still unsent when the link is dropped.
    server->arrangeFault({.kind = LinkFault::Kind::Late, .request = MSG_TYPE::HEART_REQ, .delay = 100});
    EXPECT_EQ(send<cs::CsHeartReq>().keys(), "");
    EXPECT_EQ(withPlayer([](Player& player) { player.grantCard(11); }).keys(), "");
    zone.reset();

    TestClient second(*server, server->ports().zone);
    const auto request = make<cs::LoginReq>(fmt::format("Uin: {} Enc: '{}'", ticket.uin(), ticket.enc()));
    // What was waiting is delivered first and in its old order, then come the messages of the
    // login.
    EXPECT_EQ(second.send(request).keys(), "HEART_RES CARD_INFO_CHG LOGIN_RES ROLE_INFO_CHG PLOY_SECTION_INFO_RES");
    // The fault is used up, so this heartbeat is answered at once.
    EXPECT_EQ(second.send(cs::CsHeartReq()).keys(), "HEART_RES");
}

TEST_F(DevserverConnection, ANewAuthenticationGetsNothingOfTheOldConnection) {
    login();
    server->arrangeFault({.kind = LinkFault::Kind::Late, .request = MSG_TYPE::HEART_REQ, .delay = 100});
    EXPECT_EQ(send<cs::CsHeartReq>().keys(), "");
    // The same uin is authenticated again before connecting; unlike a login with the old ticket,
    // this discards the answer still waiting.
    ticket = authenticate(ticket.uin());
    EXPECT_EQ(connect().keys(), "LOGIN_RES PLOY_SECTION_INFO_RES");
}

TEST_F(DevserverConnection, MalformedFrameClosesOnlyItsConnection) {
    login();
    std::string longHeader = frameOf(cs::CsHeartReq());
    longHeader[3] = 7;
    // Three ways to be malformed: a good frame around bytes that are no protobuf message, an
    // unknown message id, and a frame with one header byte altered.
    for (const std::string& bytes :
         {*game::encodeFrame(MSG_TYPE::LOGIN_REQ, "\xff\xff"), *game::encodeFrame(MsgId{999}, ""), longHeader}) {
        TestClient vandal(*server, server->ports().zone);
        vandal.sendBytes(bytes);
        EXPECT_TRUE(vandal.closed());
    }
    // The fixture's own link was open all along and must still be served.
    EXPECT_EQ(send<cs::CsHeartReq>().last<cs::CsHeartRes>().svrtime(), clock.seconds());
}

/// A logged-in peer that writes heartbeats as fast as it can and reads nothing, from a thread of its own.
class Flood {
public:
    Flood(uint16_t port, const cs::AuthRes& ticket, size_t bytes) {
        socket_.open(asio::ip::tcp::v4());
        // Nothing is ever read, so this small buffer soon fills and the server's answers have to
        // pile up on its own side.
        socket_.set_option(asio::socket_base::receive_buffer_size(4096));
        socket_.connect({asio::ip::make_address(kHost), port});
        // The login leads the flood, so the heartbeats after it come from a logged-in peer.
        std::string flood = frameOf(make<cs::LoginReq>(fmt::format("Uin: {} Enc: '{}'", ticket.uin(), ticket.enc())));
        const std::string heartbeat = frameOf(make<cs::CsHeartReq>("SvrTime: 1"));
        while (flood.size() < bytes) flood += heartbeat;
        // The thread owns the bytes, because asio::buffer only refers to them and the constructor
        // returns while they are still being written.
        writer_ = std::thread([this, flood = std::move(flood)] {
            asio::error_code ended;  // by `~Flood`
            // This write blocks once the server stops reading. The error code receives the end of
            // the link; an exception leaving the thread would end the process.
            asio::write(socket_, asio::buffer(flood), asio::transfer_all(), ended);
        });
    }

    ~Flood() {
        ::shutdown(socket_.native_handle(), SHUT_RDWR);
        // The shutdown above has to come first: it wakes a write that is blocked, which this join
        // would otherwise wait for without end.
        writer_.join();
    }

private:
    asio::io_context io_;
    asio::ip::tcp::socket socket_{io_};
    std::thread writer_;
};

TEST_F(DevserverConnection, APeerThatNeverReadsIsHeldBackAndHoldsUpNobody) {
    constexpr size_t kFloodBytes = 8 * 1024 * 1024;
    constexpr size_t kMostBacklog = 2 * 1024 * 1024;
    login();
    {
        // The flood has a uin of its own, so its login does not take over the fixture's session.
        // It ends with this block, before the backlog is expected to be empty.
        const Flood flood(server->ports().zone, authenticate(0), kFloodBytes);
        for (int i = 0; i < 5; ++i) {
            const auto asked = std::chrono::steady_clock::now();
            EXPECT_EQ(zone->exchange(cs::CsHeartReq()).keys(), "HEART_RES");
            EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(250));
        }
        // Gives the server ample chance to read on, so the limits below show that it held back and
        // did not merely lack time.
        for (int i = 0; i < 2000; ++i) server->poll();
        EXPECT_LT(server->backlog(), kMostBacklog);
        // It reads no faster than it serves.
        EXPECT_LT(server->traffic().bytesReceived, kFloodBytes / 4);
    }
    EXPECT_EQ(send<cs::CsHeartReq>().keys(), "HEART_RES");
    EXPECT_EQ(server->backlog(), 0);
}

TEST_F(DevserverConnection, RequestsMayArriveInPiecesOrTogether) {
    login();
    // The first piece is too short to complete a frame. The second brings the rest of the
    // heartbeat and the whole shop request, and both are answered in order.
    const std::string two = frameOf(make<cs::CsHeartReq>("SvrTime: 5")) + frameOf(make<cs::ShopReq>("Type: 1"));
    EXPECT_EQ(zone->sendBytes(two.substr(0, 7)).keys(), "");
    EXPECT_EQ(zone->sendBytes(two.substr(7)).keys(), "HEART_RES SHOP_RES");
}

TEST_F(DevserverConnection, AnswersCanBeSplitOrJoined) {
    login();
    server->setDelivery(Delivery::Split);
    const uint64_t sent = server->traffic().bytesSent;
    EXPECT_EQ(send<cs::CsHeartReq>().keys(), "");
    // Some bytes have left although no whole message has arrived, which shows that the answer was
    // cut and not just delayed.
    EXPECT_GT(server->traffic().bytesSent, sent);
    EXPECT_EQ(wait(0.2).keys(), "HEART_RES");

    // Here the first answer is held until the second can travel with it.
    server->setDelivery(Delivery::Joined);
    EXPECT_EQ(send<cs::CsHeartReq>().keys(), "");
    EXPECT_EQ(send<cs::CsHeartReq>().keys(), "");
    EXPECT_EQ(wait(0.5).keys(), "HEART_RES HEART_RES");
}

/// The gold that buying action points costs shows whether the request was served, whatever became of its answer.
TEST_F(DevserverConnection, AFaultStrikesTheChosenRequestAfterServingIt) {
    using Kind = LinkFault::Kind;
    // For each kind: what the struck request brings at once, how long to wait then, and what that
    // wait brings. The two late rows stand on either side of the delay of 3.
    const struct {
        Kind kind;
        std::string atOnce;
        double later;
        std::string thenComes;
    } cases[] = {
        {Kind::None, "ROLE_INFO_CHG TILI_ACTION_RES", 0, ""},
        {Kind::Twice, "ROLE_INFO_CHG TILI_ACTION_RES ROLE_INFO_CHG TILI_ACTION_RES", 0, ""},
        {Kind::Late, "", 2.9, ""},
        {Kind::Late, "", 3.1, "ROLE_INFO_CHG TILI_ACTION_RES HEART_RES"},
        {Kind::Silent, "", 10, ""},
    };
    for (const auto& [kind, atOnce, later, thenComes] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        // A new server for each case keeps gold and the count of requests from carrying over.
        start({});
        login();
        int struck = 0;
        server->arrangeFault(
            {.kind = kind, .request = MSG_TYPE::TILI_ACTION_REQ, .occurrence = 2, .delay = 3, .struck = [&] {
                 ++struck;
             }});
        send<cs::TiliActionReq>("type: 2");
        EXPECT_EQ(struck, 0);
        EXPECT_EQ(send<cs::TiliActionReq>("type: 2").keys(), atOnce);
        EXPECT_EQ(struck, 1);
        EXPECT_EQ(server->faultStruck(), clock.now());
        // One purchase leaves 999'500, as the next test shows, and the second costs 1000 more. The
        // sum is the same in each case, so the request was served even where its answer never
        // came.
        EXPECT_EQ(account().base().gold(), 998'500);
        // The heartbeat is asked for while the answer is held back, and it must not overtake it.
        if (kind == Kind::Late) send<cs::CsHeartReq>();
        EXPECT_EQ(wait(later).keys(), thenComes);
    }
}

TEST_F(DevserverConnection, AClosingFaultEndsEveryLinkBeforeTheAnswer) {
    login();
    server->arrangeFault({.kind = LinkFault::Kind::Closed, .request = MSG_TYPE::TILI_ACTION_REQ});
    EXPECT_TRUE(server->hasSession());
    EXPECT_EQ(send<cs::TiliActionReq>("type: 2").keys(), "");
    EXPECT_TRUE(zone->closed());
    EXPECT_FALSE(server->hasSession());
    // One purchase has been paid for, so the request was carried out before the link was cut.
    EXPECT_EQ(connect().last<cs::LoginRes>().playerdata().baseinfo().gold(), 999'500);
}

TEST_F(DevserverConnection, ATricklingFaultSendsTheHeaderByteByByte) {
    login();
    server->arrangeFault({.kind = LinkFault::Kind::Trickle, .request = MSG_TYPE::HEART_REQ});
    const uint64_t before = server->traffic().bytesSent;
    EXPECT_EQ(send<cs::CsHeartReq>().keys(), "");
    EXPECT_EQ(server->traffic().bytesSent, before + 1);
    // The first byte was counted above, so reads starts at 1 and grows with each wait until the
    // message is whole: at least one read for each header byte and one for the rest.
    int reads = 1;
    for (Received received; received.keys().empty(); ++reads) received = wait(0.15);
    EXPECT_GE(reads, static_cast<int>(game::FrameHeader::kSize) + 1);
    EXPECT_EQ(send<cs::CsHeartReq>().keys(), "HEART_RES");
}

TEST_F(DevserverConnection, IgnoredRequestsAreLoggedAndKeysAreNot) {
    login();
    server->ignore(MSG_TYPE::SHOP_REQ);
    EXPECT_EQ(send<cs::ShopReq>("Type: 1").keys(), "");
    // An ignored request gets no answer but is still recorded.
    EXPECT_EQ(server->requests().back().id, MSG_TYPE::SHOP_REQ);
    for (const auto& request : server->requests()) {
        // The login is among the recorded requests, so its key has to be left out of the record.
        EXPECT_THAT(request.message->DebugString(), testing::Not(HasSubstr(ticket.enc())));
    }
    server->resume();
    EXPECT_EQ(send<cs::ShopReq>("Type: 1").keys(), "SHOP_RES");
}

TEST_F(DevserverConnection, OneLinkFailsOnce) {
    login();
    server->failNext(MSG_TYPE::MONTH_CARD_REQ);
    const auto failed = send<cs::MonthCardReq>("MsgType: 1").last<cs::MonthCardRes>();
    // The failure still answers in the request's own message type and echoes its MsgType; the same
    // request then succeeds.
    EXPECT_EQ(failed.succ(), -1);
    EXPECT_EQ(failed.msgtype(), 1);
    EXPECT_EQ(send<cs::MonthCardReq>("MsgType: 1").last<cs::MonthCardRes>().succ(), 0);

    server->failNext(MSG_TYPE::AUTH_REQ);
    // A failed authentication shows as uin 0.
    EXPECT_EQ(authenticate(0).uin(), 0);
}

TEST_F(DevserverConnection, StopsAndStartsListeningOnTheSamePorts) {
    login();
    server->stopListening();
    // Links already open are closed too, not only new ones turned away.
    EXPECT_TRUE(zone->closed());
    EXPECT_THROW(connect(), std::system_error);
    server->startListening();
    EXPECT_EQ(connect().last<cs::LoginRes>().succ(), 1);
}

TEST_F(DevserverConnection, PortInUseIsNamed) {
    const Ports taken = server->ports();
    // Only the port under test is set to one in use, so the error can be matched to that number.
    EXPECT_THAT([&] { Server(clock, {.ports = {.zone = taken.zone}}); },
                ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(taken.zone))));
    EXPECT_THAT([&] { Server(clock, {.ports = {.web = taken.web}}); },
                ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(taken.web))));
}

TEST_F(DevserverConnection, EachPreparedAccountKeepsItsProgressOverARestart) {
    start({.dataFolder = folder});
    login(AccountKind::Veteran);
    send<cs::TiliActionReq>("type: 2");
    login(AccountKind::New);
    withPlayer([](Player& player) { player.earn(kDiamond, 7); });

    start({.dataFolder = folder});
    // The old ticket does not survive the restart, so each account has to authenticate again
    // before its progress can be compared.
    EXPECT_NE(connect().last<cs::LoginRes>().succ(), 1);
    login(AccountKind::Veteran);
    EXPECT_EQ(loggedIn.playerdata().baseinfo().gold(), 999'500);
    login(AccountKind::New);
    EXPECT_EQ(loggedIn.playerdata().baseinfo().rmb(), 7);
    EXPECT_NE(authenticate(0).uin(), ticket.uin());

    // These two bytes do not parse as a saved account; starting must then fail and name the file
    // instead of passing over it.
    std::ofstream(folder / "new-100001.save") << "\xff\xff";
    EXPECT_THAT([&] { start({.dataFolder = folder}); }, ThrowsMessage<std::runtime_error>(HasSubstr("new-100001")));
}

}  // namespace
}  // namespace devserver
