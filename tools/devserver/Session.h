#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "proto/hub.pb.h"

namespace devserver {

/// One client from its authentication on: what it has been told, and what waits to be sent to it.
/// A re-login continues the session, so that what the client missed follows as ordinary changes.
class Session {
public:
    /// Queues a message of the catalogue.
    void send(const google::protobuf::Message& message);
    /// The encoded frames queued since the last call.
    std::vector<std::string> takeFrames();
    /// Queues, ahead of all else, frames that a lost connection never sent, so that a re-login gets them in order.
    void resend(std::vector<std::string> frames);

    /// From now on the client has these values, or these bags. Nothing is pushed about what it has not got yet.
    void toldRole(const cs::BaseInfo& base);
    void toldBags(const cs::CardBag& cards, const cs::ArmBag& arms);
    bool knowsRole() const { return role_.has_value(); }
    bool knowsBags() const { return knowsBags_; }

    // Each queues the change messages that bring the client up to date.
    void pushRole(const cs::BaseInfo& base);
    void pushCards(const cs::CardBag& bag);
    void pushArms(const cs::ArmBag& bag);

private:
    /// Encoded records by world id.
    using Records = std::map<int64_t, std::string>;

    std::vector<std::string> frames_;
    std::optional<std::string> role_;
    bool knowsBags_ = false;
    Records cards_;
    Records arms_;
};

}  // namespace devserver
