#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "app/data/login/LoginFlow.h"
#include "app/data/login/Session.h"
#include "app/data/login/SessionDelegate.h"
#include "config/Deployment.h"
#include "support/core/HeadlessTest.h"
#include "support/net/ScriptedPeer.h"
#include "wire/MsgType.h"

namespace game {

class MainPlayer;

/// Stands in for the application, and keeps what the session asked of it.
struct RecordingDelegate final : SessionDelegate {
    void showServerTip(const std::string& tip) override { tips.push_back(tip); }
    void showHoldOnLayer() override { ++holdOnLayers; }
    void removeHoldOnLayer() override { --holdOnLayers; }
    void enterLoginScene() override { ++loginScenes; }
    void onLoginAccepted() override { ++acceptedLogins; }
    void pay(const Payment& payment) override { payments.push_back(payment); }

    std::vector<std::string> tips;
    std::vector<Payment> payments;
    int holdOnLayers = 0;
    int loginScenes = 0;
    int acceptedLogins = 0;
};

/// A session, and a peer that plays all three servers well enough for a login to world 1.
/// The player, "Liu" with uin 77, has level 12 and the cards of kinds 1 to 4 as world ids 101 to 104, each with
/// 100 HP; team 1 holds 101 and 102. The bag of arms is empty, and the frontier is section 23.
class SessionTest : public engine::HeadlessTest {
protected:
    /// The server's clock runs this far ahead of the device's.
    static constexpr int64_t kServerLead = 1000;

    SessionTest();

    /// Gives the peer its answers for a whole login, as at the start.
    void scriptLogin();
    /// A `World` entry of the directory that points at the peer.
    std::string worldEntry(int id, const std::string& fields) const;
    /// Makes a new flow, as a new login scene does, and lets it ask the directory.
    void startFlow();
    /// Presses the login button and waits for as long as the whole chain takes.
    void pressLogin();

    /// Sends a message and runs frames until the client has handled it.
    void push(MsgId id, const std::string& fields);
    /// The requests since the last call, but for heartbeats.
    std::vector<std::string> sent();

    /// Collects copies of an event's payloads for the rest of the test.
    template <class Payload>
    std::vector<Payload>& watch(engine::EventSource& source, engine::Event<Payload> event) {
        const auto seen = std::make_shared<std::vector<Payload>>();
        watched_.push_back(seen);
        watchers_.push_back(
            source.addEventListener(event, [seen](const Payload& payload) { seen->push_back(payload); }));
        return *seen;
    }

    MainPlayer& player() { return session.mainPlayer(); }
    int64_t now() const { return session.getSvrTime(); }

    ScriptedPeer peer;
    Deployment deployed;
    RecordingDelegate delegate;
    Session session{delegate};
    PartnerAccount partner{.isLogin = [] { return true; }};
    std::optional<LoginFlow> flow;

private:
    std::vector<std::shared_ptr<void>> watched_;
    std::vector<engine::Subscription> watchers_;
};

}  // namespace game
