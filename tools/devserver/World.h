#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "devserver/Registry.h"
#include "devserver/Session.h"
#include "engine/base/Clock.h"

namespace devserver {

/// The game without its sockets: accounts, their sessions and the features that serve them.
/// What it has to say to a client waits in that client's `Session`.
class World {
public:
    /// Throws `std::runtime_error` when the saved state is unreadable. An empty `dataFolder` saves nothing.
    World(const engine::Clock& clock, uint64_t seed, const std::filesystem::path& dataFolder);

    int64_t now() const { return clock_.seconds(); }
    engine::Random& random() { return random_; }
    SavedState& shared() { return shared_; }
    const Registry& registry() const { return registry_; }

    struct Ticket {
        int64_t uin;
        std::string enc;
    };

    /// Starts a session on the client's account of that kind, which is made if need be, and ends its previous one.
    /// A uin of 0 or less gets an unused one.
    Ticket authenticate(AccountKind kind, int64_t uin);
    /// Whether the ticket is that of a running session.
    bool accepts(const Ticket& ticket) const;

    // The rest needs the uin of a running session.

    bool hasSession(int64_t uin) const { return clients_.contains(uin); }
    Session& session(int64_t uin) { return clients_.at(uin).session; }
    void login(int64_t uin);
    void handle(int64_t uin, const google::protobuf::Message& request);
    /// Runs `change` as it would a request, after settling what has fallen due. False when it was refused, or when
    /// the uin has no session.
    bool withPlayer(int64_t uin, const std::function<void(Player&)>& change);

    WebReply serve(const WebRequest& request);

private:
    struct Client {
        std::string key;
        std::string enc;
        Session session;
        int logins = 0;
    };

    std::filesystem::path fileOf(const std::string& key) const;
    int64_t unusedUin() const;
    void settle(Player& player) const;
    /// Commits what `change` did and pushes it, or undoes it and says why.
    bool transact(Client& client, const std::function<void(Player&)>& change);

    const engine::Clock& clock_;
    engine::Random random_;
    std::filesystem::path dataFolder_;
    Registry registry_;
    SavedState shared_;
    std::map<std::string, SavedState> accounts_;  ///< by key
    std::set<int64_t> usedUins_;                  ///< of every kind of account
    std::map<int64_t, Client> clients_;           ///< by uin
};

}  // namespace devserver
