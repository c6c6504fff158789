#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/Model.h"
#include "app/data/login/WorldList.h"
#include "wire/MsgType.h"

namespace game {

class Session;

/// The player's account with the publisher, as the SDK knows it.
struct PartnerAccount {
    std::function<bool()> isLogin;
    std::function<void()> login;
    std::function<std::optional<std::string>()> getUserId;
};

/// The way into the game, for the login scene: the directory, the choice of a world, the authentication, the zone login
/// and the loading chain. After any failure `login` starts afresh.
class LoginFlow : public engine::EventSource {
public:
    /// `worlds` is filled and the default world, if any, is chosen. At most once.
    static constexpr engine::Event<> kWorldsListed{"worldsListed"};
    /// A text for the progress plate.
    static constexpr engine::Event<std::string_view> kProgress{"progress"};
    /// A text for a toast: why the login goes no further.
    static constexpr engine::Event<std::string_view> kRefused{"refused"};
    /// A new player. The loading chain waits for `CardManager::onBookInfoReq`.
    static constexpr engine::Event<> kCampSelect{"campSelect"};
    static constexpr engine::Event<> kWorldEntered{"worldEntered"};

    /// Loads the saved account into the session, registers the schema and starts the download of the notice.
    LoginFlow(Session& session, PartnerAccount partner);
    ~LoginFlow();

    /// Ends the previous login, and asks the directory until it answers.
    void start();
    /// Stops asking the directory.
    void stop();

    const WorldList& worlds() const { return worlds_; }
    /// Null until a world is chosen.
    const WorldInfo* selectWorldInfo() const { return selected_; }
    void selectWorld(int worldId) { selected_ = worlds_.find(worldId); }

    /// The login button. It does nothing without a world, or within 3 s of the last attempt.
    void login();

private:
    struct DirectoryAttempt {
        std::shared_ptr<Net> net;
        engine::Subscription opened;
        engine::Subscription answered;
    };

    void connectDirectory();
    void onDirRes(const cs::DirRes& answer);
    void connectTo(const std::string& host, int port, void (LoginFlow::*onOpened)());
    void authenticate();
    void onAuthRes(const cs::AuthRes& answer);
    void enterZone();
    void onProgress(MsgId answer);

    Session& session_;
    PartnerAccount partner_;
    std::deque<DirectoryAttempt> directoryAttempts_;
    engine::Subscription directoryTimer_;
    WorldList worlds_;
    const WorldInfo* selected_ = nullptr;
    WorldInfo target_;  // of the running attempt, whatever is chosen meanwhile
    int64_t lastAttemptTime_ = 0;
    std::vector<engine::Subscription> step_;  // the listeners of the attempt's current connection
};

}  // namespace game
