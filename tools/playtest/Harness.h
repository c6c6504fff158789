#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "devserver/Server.h"
#include "engine/base/Geometry.h"
#include "engine/base/Runtime.h"
#include "playtest/Console.h"
#include "playtest/Target.h"
#include "playtest/UpdateSite.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace game {
class Client;
}

namespace playtest {

/// build/<preset>/shots, found from the running program's own place.
std::filesystem::path defaultShotsFolder();

struct Options {
    engine::Size size{640, 960};
    engine::PlatformKind platform = engine::PlatformKind::Other;
    uint64_t seed = 1;
    std::filesystem::path shots = defaultShotsFolder();
    std::string shotSuffix;  ///< tells the pictures of several runs apart
    bool verbose = false;
};

/// The real client and the local server in lockstep on one virtual clock, with no window and in a fresh folder.
/// Whatever moves time on throws `Failure` once the game has reported an error or a missing thing.
class Harness {
public:
    static constexpr double kFrame = 1.0 / 60;
    /// In virtual seconds.
    static constexpr double kPatience = 120;

    enum class Start { Direct, ThroughLauncher };

    explicit Harness(Options options = {});
    ~Harness();

    const Options& options() const { return options_; }
    devserver::Server& server() { return server_; }
    UpdateSite& updates() { return updates_; }
    engine::ManualClock& clock() { return clock_; }
    Console& console() { return console_; }
    /// The script's own, so that drawing from it changes nothing in the game.
    engine::Random& random() { return random_; }
    /// How many of the server's requests lie behind the last one that a script matched.
    size_t& matchedRequests() { return matchedRequests_; }

    /// Ends the client, if it runs, and starts it on the same folder.
    void startClient(Start start = Start::Direct);
    /// Started, and not yet exited.
    bool isRunning() const;
    /// These two throw `Failure` unless the client runs.
    game::Client& client();
    engine::Scene& scene();

    /// Changes the account on the server and lets the news reach the client. Ahead of a login, the change waits for it.
    void changeAccount(std::function<void(devserver::Player&)> change);

    /// Runs after every frame, and may throw to end what is under way. An empty one removes it.
    void watchSteps(std::function<void()> watcher) { watcher_ = std::move(watcher); }
    /// One frame, after everything under way between client and server has arrived.
    void step();
    void wait(double seconds);
    /// Steps until `objection` gives the empty text. Throws `Failure` with its last words when patience runs out.
    void waitUntil(const std::function<std::string()>& objection);
    void waitOutTransition();
    /// Until what is on screen has come to rest and stayed so for a moment. See Stillness.
    void waitUntilSettled();
    /// Lets everything under way between client and server arrive, without moving time on.
    void settle();

    /// The first match on screen now, or null.
    engine::Node* find(const Target& target);
    engine::Node& waitFor(const Target& target);
    /// Waits until the target is on screen, has come to rest and can be touched, and gives its middle.
    engine::Vec2 aimAt(const Target& target, bool evenIfDisabled = false);

    // Input goes through the dispatcher, as a player's does. Each ends with a frame.

    void tap(engine::Vec2 point);
    /// Presses, moves evenly by `offset` over `seconds`, rests so that nothing is flung, and releases.
    void drag(engine::Vec2 from, engine::Vec2 offset, double seconds);
    void type(std::string_view text);
    void back();

    /// Draws the screen into the folder of shots and gives the file's path.
    std::filesystem::path saveShot(std::string_view name);

private:
    /// Removes itself and all that is in it.
    struct TemporaryFolder {
        TemporaryFolder();
        ~TemporaryFolder();
        std::filesystem::path path;
    };

    void requireClient() const;

    Options options_;
    Console console_;
    TemporaryFolder folder_;
    UpdateSite updates_{folder_.path / "updates"};
    engine::ManualClock clock_;
    devserver::Server server_;
    std::unique_ptr<game::Client> client_;
    engine::Random random_;
    size_t matchedRequests_ = 0;
    std::function<void()> watcher_;
};

}  // namespace playtest
