/*
 * Runs the network client against a scripted peer on the local machine and checks framing, events,
 * timeouts and listener lifetimes. Bytes written by the peer reach the listeners when the test
 * advances time, because the client polls. Connection events and tip texts go into one list, seen,
 * so a test can also check their order relative to each other. The silence read from
 * getNetOutTime() ends with a whole frame, not with mere bytes.
 */
#include "app/net/Net.h"

#include "proto/common.pb.h"
#include "proto/guide.pb.h"
#include "support/core/HeadlessTest.h"
#include "support/net/ScriptedPeer.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

std::string tip(const std::string& text) {
    return frameOf(MSG_TYPE::SYS_TIP, "Tip: '" + text + "'");
}

class NetTest : public engine::HeadlessTest {
protected:
    // The tip listener is registered first, so in the tests below its entry comes before the
    // effect of a listener added later.
    NetTest() {
        for (const auto event :
             {Net::EVENT_CONNECTED, Net::EVENT_CONNECT_FAILURE, Net::EVENT_CLOSE, Net::EVENT_CLOSED}) {
            listeners.push_back(net->addEventListener(event, [this, event] { seen.emplace_back(event.name); }));
        }
        onTip([this](const cs::CsSysTip& message) { seen.push_back(message.tip()); });
    }

    void onTip(auto listener) { listeners.push_back(net->addEvent(MSG_TYPE::SYS_TIP, listener)); }

    void connect() {
        net->connect();
        advance(0.2);
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(net->getIsConnected());
        // Drops the connected event so that the tests see only what follows.
        seen.clear();
    }

    /// What happens within one poll of these bytes' arrival.
    std::vector<std::string> receive(const std::string& bytes) {
        peer.write(bytes);
        advance(0.1);
        // Hands over what was seen and empties the list, so each call reports its own poll alone.
        return std::exchange(seen, {});
    }

    void sendText(const std::string& text) {
        auto request = getMsgInfo(MSG_TYPE::CLIENT_EXTEND_REQ);
        request.set_extend(text);
        net->send(MSG_TYPE::CLIENT_EXTEND_REQ, request);
    }

    // Must come before net, which needs its port.
    ScriptedPeer peer;
    std::shared_ptr<Net> net = Net::create("127.0.0.1", peer.port());
    std::vector<std::string> seen;
    // Declared last and so destroyed first, while the list that the listeners write to still
    // exists.
    std::vector<engine::Subscription> listeners;
};

TEST_F(NetTest, DeliversAFrameOnceItsLastByteHasArrived) {
    connect();
    const std::string third = tip("c");
    // The cuts fall inside the six-byte header and then one byte into the body, so both parts have
    // to survive being split. The empty frame at the end shows that a body of no bytes is
    // delivered too.
    EXPECT_THAT(receive(tip("a") + tip("b") + third.substr(0, 3)), ElementsAre("a", "b"));
    EXPECT_THAT(receive(third.substr(3, 4)), IsEmpty());
    EXPECT_THAT(receive(third.substr(7) + frameOf(MSG_TYPE::SYS_TIP, "")), ElementsAre("c", ""));
}

TEST_F(NetTest, ReadsLongBodiesAndIgnoresTheHeaderLength) {
    connect();
    // 40000 is above 32767, so a body length read as a signed 16-bit number would turn negative.
    const std::string text(40000, 'x');
    std::string frame = tip(text);
    frame[3] = 99;
    EXPECT_THAT(receive(frame), ElementsAre(text));
}

TEST_F(NetTest, GoesOnAfterBadFramesAndAFailingListener) {
    connect();
    onTip([] { throw std::runtime_error("broken screen"); });
    // A body that ends too early, an unknown id, and a tip whose text claims 127 bytes with none
    // following. Each is skipped without losing the start of the next frame.
    const std::string bad = *encodeFrame(MSG_TYPE::GRID_CHG_NOTIFY, "x") + *encodeFrame(MsgId{4000}, "") +
                            *encodeFrame(MSG_TYPE::SYS_TIP, "\x0a\x7f");
    EXPECT_THAT(receive(bad + tip("a") + tip("b")), ElementsAre("a", "b"));
    // One fault for each tip on which the listener threw; the three bad frames are not counted as
    // faults.
    EXPECT_EQ(log.takeFaults().size(), 2u);
}

TEST_F(NetTest, RemoveEventEndsOnlyTheNewestListener) {
    connect();
    onTip([this] { seen.push_back("second"); });
    EXPECT_THAT(receive(tip("a")), ElementsAre("a", "second"));
    net->removeEvent(MSG_TYPE::SYS_TIP);
    // The second call finds nothing more to remove and must not reach back to the older listener.
    net->removeEvent(MSG_TYPE::SYS_TIP);
    EXPECT_THAT(receive(tip("b")), ElementsAre("b"));
}

TEST_F(NetTest, DeliversWhatArrivedTogetherWithTheClose) {
    connect();
    peer.write(tip("farewell"));
    peer.closeLinks();
    advance(0.1);
    EXPECT_THAT(seen, ElementsAre("farewell", "SOCKET_TCP_CLOSE", "SOCKET_TCP_CLOSED"));
    // 999 is the value reported without a connection, not a measured time.
    EXPECT_EQ(net->getNetOutTime(), 999);
    EXPECT_FALSE(net->getIsConnected());
}

TEST_F(NetTest, AListenerThatDisconnectsEndsTheDelivery) {
    connect();
    onTip([this] { net->disconnect(); });
    // The second tip has already arrived but is dropped, and the closed event comes within the
    // same poll.
    EXPECT_THAT(receive(tip("a") + tip("b")), ElementsAre("a", "SOCKET_TCP_CLOSED"));
    advance(0.1);
    EXPECT_THAT(seen, ElementsAre("SOCKET_TCP_CLOSE", "SOCKET_TCP_CONNECT_FAILURE"));
    EXPECT_EQ(net->getNetOutTime(), 999);
}

TEST_F(NetTest, AListenerMayDropTheLastOwner) {
    connect();
    const std::weak_ptr<Net> watched = net;
    onTip([this] { net.reset(); });
    // Unlike a disconnect, losing the last owner does not stop the delivery: the client has to
    // stay alive until its poll ends, and it is gone right after.
    EXPECT_THAT(receive(tip("a") + tip("b")), ElementsAre("a", "b"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(NetTest, ANewConnectionKeepsTheSilenceButNoHalfFrame) {
    connect();
    // Four bytes short of the whole frame. Were they kept, the next connection's first bytes would
    // complete this tip instead of starting their own.
    receive(tip("lost").substr(0, 8));
    advance(4);
    EXPECT_GE(net->getNetOutTime(), 4);

    net->disconnect();
    net->close();
    connect();
    EXPECT_GE(net->getNetOutTime(), 4);
    EXPECT_THAT(receive(tip("fresh")), ElementsAre("fresh"));
    EXPECT_EQ(net->getNetOutTime(), 0);
}

TEST_F(NetTest, AnAttemptKeepsTryingForThreeSeconds) {
    peer.stopListening();
    net->connect();
    advance(2.9);
    // The attempt fails at three seconds, not at the first refusal.
    EXPECT_THAT(seen, IsEmpty());
    advance(0.1);
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("SOCKET_TCP_CLOSE", "SOCKET_TCP_CONNECT_FAILURE"));

    peer.startListening();
    net->connect();
    advance(0.3);
    EXPECT_THAT(seen, ElementsAre("SOCKET_TCP_CONNECTED"));
}

TEST_F(NetTest, ARefusedAttemptAsksTheServerOnceAndWaitsOutItsTime) {
    peer.stopListening();
    const auto attempts = [this] {
        return std::ranges::count(log.lines(), "Connecting to 127.0.0.1:" + std::to_string(peer.port()));
    };
    net->connect();
    advance(2);
    peer.startListening();
    advance(0.9);
    // The peer has been listening again for 0.9 seconds, yet the refused attempt does not ask
    // anew; only the next connect() does.
    EXPECT_EQ(attempts(), 1);
    EXPECT_THAT(seen, IsEmpty());
    advance(0.1);
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("SOCKET_TCP_CLOSE", "SOCKET_TCP_CONNECT_FAILURE"));
    net->connect();
    advance(0.1);
    EXPECT_EQ(attempts(), 2);
    EXPECT_THAT(seen, ElementsAre("SOCKET_TCP_CONNECTED"));
}

TEST_F(NetTest, BytesThatFinishNoFrameAreSilence) {
    connect();
    // A body that claims the most a header can say, begun and never finished, swallows the frames behind it.
    EXPECT_THAT(receive(std::string("\x00\x08\x00\x06\xff\xff", 6) + "12345"), IsEmpty());
    // Four rounds of 0.1 and 0.9 seconds. Bytes arrive in each, yet the silence grows to 4 because
    // no frame is finished.
    for (int second = 0; second < 4; ++second) {
        EXPECT_THAT(receive(tip("swallowed")), IsEmpty());
        advance(0.9);
    }
    EXPECT_GE(net->getNetOutTime(), 4);
    net->disconnect();
    EXPECT_THAT(log.lines(),
                Contains(MatchesRegex("Dropping the link to 127.0.0.1:[0-9]+ after [0-9.]+ s without a whole "
                                      "frame, [0-9]+ bytes of one unfinished")));

    net->close();
    connect();
    EXPECT_THAT(receive(tip("fresh")), ElementsAre("fresh"));
    EXPECT_EQ(net->getNetOutTime(), 0);
}

TEST_F(NetTest, AFrameThatFinishesEndsTheSilenceAtThePollOfItsLastByte) {
    connect();
    const std::string frame = tip(std::string(3000, 'x'));
    // The text, its three leading bytes and the header make 3009 bytes: three pieces of 1000 take
    // 0.3 seconds, and the 9 bytes left over complete the frame.
    for (size_t at = 0; at + 1000 < frame.size(); at += 1000) receive(frame.substr(at, 1000));
    EXPECT_GE(net->getNetOutTime(), 0.3);
    receive(frame.substr(frame.size() / 1000 * 1000));
    EXPECT_EQ(net->getNetOutTime(), 0);
}

TEST_F(NetTest, SendsNothingUnconnectedClosedOrTooLong) {
    sendText("early");
    connect();
    // One more than the 65535 that the two-byte body length can express.
    sendText(std::string(65536, 'x'));
    sendText("fine");
    net->close();
    // close() does not end the connected state at once, so getIsConnected() alone does not mean
    // that a message will still go out.
    EXPECT_TRUE(net->getIsConnected());
    sendText("late");
    EXPECT_THAT(peer.takeRequests(), ElementsAre("CLIENT_EXTEND_REQ extend: \"fine\""));
}

}  // namespace
}  // namespace game
