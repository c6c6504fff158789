// Hostile bytes on the zone connection of a client that has just logged in: the real frame reader, the real message
// catalogue, and every model of the player listening as after a real login.
//
// The first byte shapes the delivery: its low three bits give the number of polls over which the rest arrives
// (one to eight), and its bit 3 makes the server close the link after the last byte, which starts the reconnecting.
// Otherwise the server goes on answering heartbeats, and a link that brings no whole frame for longer than the client
// gives a silent one must be dropped by the client: bytes that never finish a frame must not keep it deaf for good.

#include <fmt/format.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <optional>

#include "Target.h"
#include "app/data/login/LoginFlow.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/Session.h"
#include "app/data/login/SessionDelegate.h"
#include "app/net/MsgInfo.h"
#include "config/Deployment.h"
#include "support/LocalServer.h"
#include "support/Sandbox.h"
#include "support/net/LoginScript.h"
#include "wire/Catalogue.h"
#include "wire/Frame.h"
#include "wire/MsgType.h"

namespace fuzz {

using namespace engine;

namespace {

using game::MSG_TYPE;
using game::MsgId;

constexpr double kPoll = 0.1;
constexpr double kLoginTime = 1.8;
/// Long enough for the heartbeat, the re-sender and a reconnect attempt to run.
constexpr double kAftermath = 2.5;
/// The heartbeat drops a link after 4 s without a whole frame, at a beat that comes every 2 s.
constexpr double kLongestDeafness = 6.5;
constexpr uint8_t kPollBits = 0x07;
constexpr uint8_t kCloseBit = 0x08;

int64_t serverTime() {
    return Sandbox::kStartTime + 1000;
}

/// Every server's answers for a whole login to world 1, which also serve a reconnect.
std::vector<std::pair<MsgId, std::string>> loginAnswers() {
    return game::loginAnswers(
        "World { WorldID: 1 IP: '127.0.0.1' Port: 7001 AuthIP: '127.0.0.1' AuthPort: 7002 "
        "Name: 'First' StatFlag: 1 RegionID: 9 }",
        serverTime());
}

/// The application's part, which has no stage here.
struct QuietDelegate final : game::SessionDelegate {
    void showServerTip(const std::string&) override {}
    void showHoldOnLayer() override {}
    void removeHoldOnLayer() override {}
    void enterLoginScene() override {}
    void onLoginAccepted() override {}
    void pay(const game::Payment&) override {}
};

/// A client that has logged in to world 1 through the local server.
struct LoggedIn {
    LoggedIn() {
        // Hostile texts that are no UTF-8 would fill the console with protobuf's complaints.
        google::protobuf::SetLogHandler(nullptr);
        for (auto& [request, fields] : loginAnswers()) server.answer(request, std::move(fields));
        flow.emplace(session, partner);
        flow->start();
        sandbox.advance(0.3);
        flow->login();
        sandbox.advance(kLoginTime);
        require(session.hasLoggedIn() && zone() && zone()->port == 7001, "the login did not go through");
    }

    /// The connection that was opened last, which is the zone's.
    LocalLink* zone() const { return server.newest(); }

    Sandbox sandbox;
    LocalServer server;
    game::Deployment deployed;
    QuietDelegate delegate;
    game::Session session{delegate};
    game::PartnerAccount partner{.isLogin = [] { return true; }};
    std::optional<game::LoginFlow> flow;
};

}  // namespace

std::vector<std::string> seeds() {
    // Every message that the catalogue can decode, with each field present, in one stream.
    std::string everyMessage;
    for (const game::CatalogueEntry& entry : game::catalogue()) {
        if (!entry.prototype) continue;
        const std::unique_ptr<google::protobuf::Message> message(entry.prototype().New());
        game::fillTemplate(*message);
        everyMessage += game::encodeFrame(entry.id, message->SerializeAsString()).value();
    }
    std::string roleDetail;
    for (const auto& [request, fields] : loginAnswers()) {
        if (request == MSG_TYPE::ROLE_DETAIL_INFO_REQ) roleDetail = fields;
    }
    const std::string push = frameOf(MSG_TYPE::ROLE_INFO_CHG, "BaseInfo { Lvl: 13 Gold: 500 RMB: 20 }") +
                             frameOf(MSG_TYPE::CARD_INFO_CHG, "Op: 3 Card { ID: 5 WID: 105 Lvl: 2 Hp: 80 MaxHp: 100 }");
    const auto header = [](MsgId id, uint16_t headerLength, uint16_t bodyLength) {
        const char bytes[] = {static_cast<char>(static_cast<int>(id) >> 8), static_cast<char>(id),
                              static_cast<char>(headerLength >> 8),         static_cast<char>(headerLength),
                              static_cast<char>(bodyLength >> 8),           static_cast<char>(bodyLength)};
        return std::string(bytes, sizeof bytes);
    };
    const std::string tip = frameOf(MSG_TYPE::SYS_TIP, "Tip: '公告'");
    std::string flood;
    while (flood.size() + tip.size() < 6000) flood += tip;
    return {
        std::string(1, '\x00') + everyMessage,
        std::string(1, '\x03') + everyMessage,
        std::string(1, '\x08') + push,
        std::string(1, '\x00') + frameOf(MSG_TYPE::ROLE_DETAIL_INFO_RES, roleDetail),
        std::string(1, '\x07') + push + frameOf(MSG_TYPE::HEART_RES, "SvrTime: 1780002000"),
        // A frame begun and never finished, with the most that a header can claim, swallows the answers behind it.
        std::string(1, '\x01') + push + header(MSG_TYPE::SYS_TIP, 6, 0xffff) + "12345",
        // Headers that claim other lengths than they have.
        std::string(1, '\x02') + header(MSG_TYPE::SYS_TIP, 0xffff, 0) + header(MSG_TYPE::HEART_RES, 0, 0) + tip +
            header(MSG_TYPE::ROLE_INFO_CHG, 6, 0xfffe),
        std::string(1, '\x00') + flood + frameOf(MSG_TYPE::HEART_RES, "SvrTime: 1780002000"),
        std::string(1, '\x07') + flood,
    };
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz;
    if (size == 0) return 0;
    LoggedIn client;
    LocalLink& zone = *client.zone();

    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t polls = (data[0] & kPollBits) + 1;
    const size_t piece = bytes.size() / polls + 1;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        zone.toClient.append(bytes.substr(at, piece));
        client.sandbox.advance(kPoll);
    }
    if (data[0] & kCloseBit) zone.closedByServer = true;

    // A link left waiting on a frame, which the answers behind it may never finish, is watched until it is dropped.
    const auto isWatched = [&zone] {
        return zone.received.waiting() > 0 && !zone.closedByServer && !zone.shutByClient;
    };
    size_t frames = zone.wholeFramesReceived;
    double deaf = 0;
    for (double waited = 0; waited < kAftermath || (waited < kAftermath + kLongestDeafness && isWatched());
         waited += kPoll) {
        client.sandbox.advance(kPoll);
        deaf = zone.wholeFramesReceived == frames ? deaf + kPoll : 0;
        frames = zone.wholeFramesReceived;
        require(!isWatched() || deaf < kLongestDeafness,
                fmt::format("the client kept a link on which no whole frame came for {:.1f} s", deaf));
    }
    return 0;
}
