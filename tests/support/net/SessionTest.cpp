/*
 * Sets up a login against the scripted peer, which is given as the directory and, through the
 * world entry, as the game and auth server as well. Each step acts and then runs frames, because
 * client and peer exchange bytes only as frames pass.
 */
#include "support/net/SessionTest.h"

#include "support/net/LoginScript.h"

namespace game {
namespace {

constexpr uint16_t kDeadPort = 1;

}  // namespace

SessionTest::SessionTest() {
    deployed.pointAt("127.0.0.1", kDeadPort);
    deployed.CONFIG_DIRSVR_PORT = static_cast<uint16_t>(peer.port());
    scriptLogin();
}

void SessionTest::scriptLogin() {
    for (auto& [request, fields] :
         loginAnswers(worldEntry(1, "Name: 'First' StatFlag: 1 RegionID: 9"), kStartTime + kServerLead)) {
        peer.answer(request, std::move(fields));
    }
}

std::string SessionTest::worldEntry(int id, const std::string& fields) const {
    // Argument 1 is used twice, so both ports are the peer's.
    return fmt::format("World {{ WorldID: {0} IP: '127.0.0.1' Port: {1} AuthIP: '127.0.0.1' AuthPort: {1} {2} }}", id,
                       peer.port(), fields);
}

void SessionTest::startFlow() {
    // An earlier flow is destroyed before the new one is built, so two never use the session at
    // once.
    flow.emplace(session, partner);
    flow->start();
    advance(0.3);
}

void SessionTest::pressLogin() {
    flow->login();
    advance(1.5);
}

void SessionTest::push(MsgId id, const std::string& fields) {
    peer.push(id, fields);
    advance(0.1);
}

std::vector<std::string> SessionTest::sent() {
    auto requests = peer.takeRequests();
    // Heartbeats would make the list depend on how much time has passed.
    std::erase_if(requests, [](const std::string& request) { return request.starts_with("HEART_REQ"); });
    return requests;
}

}  // namespace game
