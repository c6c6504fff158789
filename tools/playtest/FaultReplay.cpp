/*
 * Plays a script twice, first without a fault and then with one struck at a chosen request, and
 * judges the second run by the first. The first run records the server's states, the scenes and
 * the lags of the client's mirror from that request on, so it has to come first and has to pass.
 * If the second run reaches the script's end, its final state must be that of the first. If the
 * fault cuts the script short, `recover` waits for a steady, usable screen, and `judge` then looks
 * for the server's state among the recorded ones.
 */
#include "playtest/FaultReplay.h"

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <google/protobuf/message.h>
#include "app/data/login/Session.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "wire/Catalogue.h"

#include "devserver/Player.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "playtest/Failure.h"
#include "playtest/Holdings.h"
#include "playtest/Script.h"
#include "playtest/Widgets.h"
#include "wire/MsgType.h"

namespace playtest {

namespace {

using Kind = devserver::LinkFault::Kind;

/// Long enough for the client to notice the silence and begin to reconnect; then the server answers again.
constexpr double kSilentFor = 10;
/// How long the player may wait, once the fault is lifted, for a screen that takes touches.
constexpr double kRecoveryTime = 60;
/// For the pushes that follow a login to arrive.
constexpr double kSettling = 1;
/// A screen counts as usable once it has stayed so for longer than the client takes to notice a dead link: the silence
/// rule and a heartbeat.
constexpr double kSteadyFor = 7;

constexpr std::string_view kHub = "MainScene";
constexpr std::string_view kLogin = "LoginScene";

bool isLoggedIn(Harness& harness) {
    return harness.isRunning() && game::app().session().hasLoggedIn();
}

// Gives nothing when `inspect` does not call back, which the callers report as nobody being logged
// in. The records are added when one state of the server is compared with another, and left out
// when the client's mirror is the other side.
std::optional<Holdings> serverHoldings(devserver::Server& server, bool withRecords) {
    std::optional<Holdings> holdings;
    server.inspect([&](devserver::Player& player) {
        holdings = Holdings::of(player);
        if (withRecords) holdings->addServerRecords(player);
    });
    return holdings;
}

/// The client's mirror beside the server's state, each as far as the other has it.
struct Sides {
    Holdings client;
    Holdings server;

    bool operator==(const Sides&) const = default;
};

// Gives nothing unless both sides have a player. `Lags` takes that as the end of a lag, and
// `judge` as a difference that no lag excuses.
std::optional<Sides> sidesOf(Harness& harness) {
    if (!isLoggedIn(harness)) return std::nullopt;
    auto server = serverHoldings(harness.server(), false);
    if (!server) return std::nullopt;
    return Sides{Holdings::of(game::mainPlayer()), std::move(*server)};
}

/// What keeps the mirror from agreeing with the server, or the empty text.
std::string mirrorDrift(Harness& harness) {
    // Checked here as well as in `sidesOf`, so that an empty result below can only mean that the
    // server has no player.
    if (!isLoggedIn(harness)) return "the client is not logged in\n";
    const auto sides = sidesOf(harness);
    if (!sides) return "nobody is logged in on the server\n";
    return sides->client.differences(sides->server, "client", "server");
}

/// The ways in which the mirror lags behind the server for a while in a fault-free run, as during a fight's show,
/// where the cards' wounds are the server's only at the award. One that lasts less than `kLasting` is a message
/// under way.
class Lags {
public:
    static constexpr double kLasting = 1;

    // Call it with the present difference at each step, or with nothing when the sides agree. A
    // pair first noted at 10.0 and followed by another or by nothing at 11.2 has lasted 1.2 s and
    // is kept; had it gone at 10.6, it would be dropped.
    void note(std::optional<Sides> sides, double now) {
        // The same pair again must leave `since_` alone, or a lag would seem no longer than one
        // step.
        if (sides == current_) return;
        if (current_ && now - since_ >= kLasting) lasting_.push_back(std::move(*current_));
        current_ = std::move(sides);
        since_ = now;
    }
    // Moves the time on by `kLasting`, so that a lag still open when the run ends is kept even if
    // it has only just begun.
    void end(double now) { note(std::nullopt, now + kLasting); }
    bool contains(const Sides& sides) const { return std::ranges::find(lasting_, sides) != lasting_.end(); }

private:
    std::optional<Sides> current_;
    double since_ = 0;
    std::vector<Sides> lasting_;
};

// Depth first, the node before its children. A hidden node hides all below it, so a layer that is
// still in the tree but not visible is not found.
const engine::Node* findClass(const engine::Node& node, std::string_view name) {
    if (!node.isVisible()) return nullptr;
    if (className(node) == name) return &node;
    for (const engine::Node* child : node.children()) {
        if (const auto* found = findClass(*child, name)) return found;
    }
    return nullptr;
}

bool hasControlToTouch(const engine::Node& node) {
    if (!node.isVisible()) return false;
    if (node.hasTouchHandler() && node.isTouchEnabled() && isOnScreen(node) && !isDisabled(node)) return true;
    const auto children = node.children();
    return std::ranges::any_of(children, [](const engine::Node* child) { return hasControlToTouch(*child); });
}

/// Why the player cannot go on from the screen now showing, or the empty text. The screen must be the hub, the login
/// scene, the one of the fault or one that the journey leads to from there without the fault.
std::string unusable(Harness& harness, const std::string& sceneAtFault, const std::set<std::string>& scenesAfter) {
    // The first objection wins. The client must be running and the scene settled before the scene
    // is looked at.
    if (!harness.isRunning()) return "the client has exited";
    if (engine::director().isInTransition()) return "the scene is still changing";
    const engine::Scene& scene = harness.scene();
    const std::string& name = className(scene);
    if (findClass(scene, "ReconnectLayer")) return "the hold-on layer is still up on " + name;
    if (name != kHub && name != kLogin && name != sceneAtFault && !scenesAfter.contains(name)) {
        return fmt::format(
            "the player is on {}, which is neither the hub, the login scene, {} nor a screen that "
            "the journey leads to from there",
            name, sceneAtFault);
    }
    if (!hasControlToTouch(scene)) return name + " has nothing that takes a touch";
    // The login scene needs no session, because `judge` logs in again from there.
    if (name != kLogin && !harness.server().hasSession()) return name + " shows, but its link is gone";
    return {};
}

/// The states of the server's account that a fault-free run passes through, from a moment on, each with the number of
/// requests of one kind that had come by then.
class Passage {
public:
    void note(std::optional<Holdings> holdings, size_t requests) {
        // Only a change from the last state makes an entry, so a journey that goes from A to B and
        // back to A has three. The number of requests stays that of the moment when the state was
        // first noted.
        if (holdings && (states_.empty() || !(states_.back().holdings == *holdings))) {
            states_.push_back({std::move(*holdings), requests});
        }
    }
    bool empty() const { return states_.empty(); }
    const Holdings& last() const { return states_.back().holdings; }
    const Holdings& first() const { return states_.front().holdings; }
    size_t size() const { return states_.size(); }
    /// Of the states reached with no more than `requests`, counting from 1; 0 for none. A state further on would be a
    /// request served twice, such as a purchase charged again.
    size_t find(const Holdings& holdings, size_t requests) const {
        // Say the state after one purchase was noted at 1 request and the state after two at 2. A
        // server that shows both purchases after only 1 request matches the second state but not
        // its count, so the result is 0.
        const auto found = std::ranges::find_if(
            states_, [&](const State& state) { return state.holdings == holdings && state.requests <= requests; });
        return found == states_.end() ? 0 : static_cast<size_t>(found - states_.begin()) + 1;
    }

private:
    struct State {
        Holdings holdings;
        size_t requests;
    };
    std::vector<State> states_;
};

// Counts what the server has received since its start, including the requests before the faulty
// one. Both runs count in this way, which makes their numbers comparable.
size_t countOf(const devserver::Server& server, game::MsgId id) {
    return static_cast<size_t>(std::ranges::count_if(
        server.requests(), [id](const devserver::ReceivedRequest& request) { return request.id == id; }));
}

std::string faultyRequest(const Fault& fault) {
    return fmt::format("{} #{}", game::msgKey(fault.request), fault.occurrence);
}

// Both runs of one journey. Call `run` once for each object, because the records of the fault-free
// run gather in the members and are never cleared.
class Replay {
public:
    Replay(const Options& options, const Fault& fault, std::string_view name, std::string_view script)
        : options_(options), fault_(fault), name_(name), script_(script) {}

    FaultOutcome run() {
        if (auto failure = playWithoutFault()) return {false, std::move(*failure)};
        // The harness of the first run was local to `playWithoutFault` and is gone by now. The
        // second is made here so that it outlives the whole judgement, as `failed` still describes
        // the game through it.
        Harness harness(options_);
        return playWithFault(harness);
    }

private:
    FaultOutcome failed(Harness& harness, const std::string& what) const {
        return {false, fmt::format("{} with {}: {}\n{}", name_, fault_.text, what, describeGame(harness, name_))};
    }

    /// Notes the server's states from the faulty request on. Gives a report if the journey itself does not hold.
    std::optional<std::string> playWithoutFault() {
        Harness harness(options_);
        devserver::Server& server = harness.server();
        // Arranged for the sake of its callback, which marks the moment of the numbered request.
        // The state noted there, if a player is logged in, is the first of the passage, and the
        // one that `judge` shows for comparison when no state fits.
        server.arrangeFault({.request = fault_.request, .occurrence = fault_.occurrence, .struck = [&] {
                                 passage_.note(serverHoldings(server, true), countOf(server, fault_.request));
                             }});
        harness.watchSteps([&] {
            if (!server.faultStruck()) return;
            passage_.note(serverHoldings(server, true), countOf(server, fault_.request));
            if (harness.isRunning()) scenesAfter_.insert(className(harness.scene()));
            const auto client = sidesOf(harness);
            // Sides that agree are noted as nothing, just like a missing login. Either one closes
            // the lag that was open.
            lags_.note(client && !(client->client == client->server) ? client : std::nullopt, harness.clock().now());
        });
        const ScriptEnd end = playScript(harness, name_, script_);
        harness.watchSteps({});
        // Has to come after the script's last step, or a lag that lasts to the end would be
        // missing from the list.
        lags_.end(harness.clock().now());
        if (end.failure) return fmt::format("{} fails even without a fault:\n{}", name_, *end.failure);
        // A fault at #3 in a journey that sends the request twice ends here. The report lists #1
        // and #2 with their contents, from which a valid number can be chosen.
        if (!server.faultStruck()) {
            std::string sent;
            int number = 0;
            for (const auto& request : server.requests()) {
                if (request.id == fault_.request) {
                    sent += fmt::format("\n  #{}: {}", ++number, request.message->ShortDebugString());
                }
            }
            return fmt::format("{} never sends {}; it sends {}:{}", name_, faultyRequest(fault_), number, sent);
        }
        if (passage_.empty()) return fmt::format("{}: nobody is logged in after {}", name_, faultyRequest(fault_));
        // The faulty run is held to the same agreement at its end, so a journey that ends in the
        // middle of a lag cannot serve as the measure.
        if (const std::string drift = mirrorDrift(harness); !drift.empty()) {
            return fmt::format("{}: even without a fault the mirror differs from the server at the end:\n{}", name_,
                               drift);
        }
        return std::nullopt;
    }

    FaultOutcome playWithFault(Harness& harness) {
        devserver::Server& server = harness.server();
        std::string sceneAtFault;
        uint64_t connectionsAtFault = 0;
        server.arrangeFault({.kind = fault_.kind,
                             .request = fault_.request,
                             .occurrence = fault_.occurrence,
                             .delay = fault_.delay,
                             .struck = [&] {
                                 connectionsAtFault = server.traffic().connections;
                                 if (harness.isRunning()) sceneAtFault = className(harness.scene());
                             }});
        // Decides which faults cut the script short. A broken link does so at the first step after
        // the strike, and a late answer only if the client has connected again since then. The
        // other kinds never do, so their script must pass as written.
        harness.watchSteps([&] {
            if (!server.faultStruck()) return;
            if (fault_.breaksLink()) throw Interruption("the link broke");
            if (fault_.kind == Kind::Late && server.traffic().connections > connectionsAtFault) {
                throw Interruption("the answer was so late that the client connected again");
            }
        });
        const ScriptEnd end = playScript(harness, name_, script_);
        // The fault stays struck, so a watcher left in place would throw `Interruption` again
        // while `recover` steps through the wait.
        harness.watchSteps({});
        if (end.failure) return {false, fmt::format("{} with {}: {}", name_, fault_.text, *end.failure)};
        // The script has passed, but without the fault there is nothing to judge, so this counts
        // as a failure and not as a pass.
        if (!server.faultStruck()) return failed(harness, faultyRequest(fault_) + " was not sent this time");

        // Zero means that the script was played to its end. Every line has then had its effect, so
        // only the last state of the passage will do, and not just any of them.
        if (end.interruptedLine == 0) {
            if (const std::string drift = mirrorDrift(harness); !drift.empty()) {
                return failed(harness, "at the end the mirror differs from the server:\n" + drift);
            }
            const auto state = serverHoldings(server, true);
            if (!state || !(*state == passage_.last())) {
                return failed(harness, "at the end the server's state is not that of the journey without the fault:\n" +
                                           (state ? state->differences(passage_.last(), "now", "without") : ""));
            }
            return {true, fmt::format("{} with {}: passed as written; the mirror agrees with the server", name_,
                                      fault_.text)};
        }
        return recover(harness, end, sceneAtFault);
    }

    // Expects a fault that has struck, which the caller has checked. What is thrown during the
    // wait or the judgement becomes a failed outcome with a description of the game.
    FaultOutcome recover(Harness& harness, const ScriptEnd& end, const std::string& sceneAtFault) {
        devserver::Server& server = harness.server();
        const double struckAt = *server.faultStruck();
        double usableAt = 0;
        try {
            // Only a silent server has to be brought back. The silence is measured from the
            // strike, so the time that has passed since then counts towards it.
            if (fault_.kind == Kind::Silent) {
                while (harness.clock().now() < struckAt + kSilentFor) harness.step();
                server.resume();
            }
            const double liftedAt = harness.clock().now();
            bool usable = false;
            // The screen must stay usable for `kSteadyFor` without a break. If it is usable at 20
            // s, fails at 24 s and is usable again at 26 s, the wait ends at about 33 s and
            // `usableAt` is 26.
            while (!usable || harness.clock().now() < usableAt + kSteadyFor) {
                if (const std::string objection = unusable(harness, sceneAtFault, scenesAfter_); !objection.empty()) {
                    // Looked at only while there is an objection. A screen that becomes usable 59
                    // s after the lifting may therefore complete its steady time past the limit,
                    // but if it fails again at 62 s the replay fails at once.
                    if (harness.clock().now() > liftedAt + kRecoveryTime) {
                        return failed(harness,
                                      fmt::format("{} s after the fault was lifted, {}", kRecoveryTime, objection));
                    }
                    usable = false;
                } else if (!usable) {
                    usable = true;
                    usableAt = harness.clock().now();
                }
                harness.step();
            }
        } catch (const std::exception& error) {
            return failed(harness, fmt::format("while the player waited: {}", error.what()));
        }
        try {
            return judge(harness, end, sceneAtFault, usableAt - struckAt);
        } catch (const std::exception& error) {
            return failed(harness, error.what());
        }
    }

    /// After the player has come back to a usable screen, `usableAfter` seconds after the fault.
    FaultOutcome judge(Harness& harness, const ScriptEnd& end, const std::string& sceneAtFault, double usableAfter) {
        devserver::Server& server = harness.server();
        // A copy, since the report names the screen that the player came back to, and logging in
        // below may change the scene.
        const std::string screen = className(harness.scene());
        std::string loggedIn;
        if (screen == kLogin) {
            if (const auto failure = runScript(harness, name_, "login")) {
                return failed(harness, "logging in again from the login scene failed:\n" + *failure);
            }
            loggedIn = fmt::format(", and logged in again to {}", className(harness.scene()));
        }
        harness.wait(kSettling);
        std::string lagging;
        if (const std::string drift = mirrorDrift(harness); !drift.empty()) {
            // A difference is excused only if this very pair of client and server states also
            // lasted for a while in the fault-free run. A lag of the same sort with other contents
            // still fails.
            if (const auto sides = sidesOf(harness); !sides || !lags_.contains(*sides)) {
                return failed(harness, "after the next login the mirror differs from the server:\n" + drift);
            }
            lagging = " (lagging behind as it does at that point without the fault)";
        }
        const auto state = serverHoldings(server, true);
        // The state may be any that the journey passed through, because the script was cut short.
        // The count of requests keeps out those that the fault-free run reached only with more of
        // them.
        const size_t reached = state ? passage_.find(*state, countOf(server, fault_.request)) : 0;
        if (reached == 0) {
            return failed(harness,
                          "the server's state is none that the journey passes through without the fault with as "
                          "few requests; against the state just after " +
                              faultyRequest(fault_) + ":\n" +
                              (state ? state->differences(passage_.first(), "now", "without") : "nobody logged in"));
        }
        // A last line without a line break counts too: "login\nwait 1" and "login\nwait 1\n" both
        // give 2.
        const int lines = static_cast<int>(std::ranges::count(script_, '\n') + (script_.ends_with('\n') ? 0 : 1));
        const std::string skipped = end.interruptedLine < lines
                                        ? fmt::format("lines {} to {} were skipped", end.interruptedLine + 1, lines)
                                        : std::string("no line was left");
        return {true, fmt::format("{} with {}: {} during line {} on {}, which was cut short, and {}; {} was usable "
                                  "{:.1f} s after the fault{}; the mirror agrees with the server{}, whose "
                                  "state is the fault-free journey's {} of {} from {} on",
                                  name_, fault_.text, end.interruption, end.interruptedLine,
                                  sceneAtFault.empty() ? "no scene" : sceneAtFault, skipped, screen, usableAfter,
                                  loggedIn, lagging, reached, passage_.size(), faultyRequest(fault_))};
    }

    // The options, the fault and the script's text belong to the caller and must outlive the
    // object; only the name is copied.
    const Options& options_;
    const Fault& fault_;
    std::string name_;
    std::string_view script_;
    Passage passage_;
    Lags lags_;
    std::set<std::string> scenesAfter_;
};

}  // namespace

// Reads "late2.5@DIR_REQ#2" as the kind `Late` with a delay of 2.5, struck at the second DIR_REQ.
// Without "#N" the occurrence keeps the value that a new `Fault` has.
Fault Fault::parse(std::string_view text) {
    static const std::map<std::string_view, Kind> kinds{
        {"silent", Kind::Silent}, {"closed", Kind::Closed}, {"twice", Kind::Twice}, {"bytes", Kind::Trickle}};
    constexpr std::string_view kLate = "late";
    const auto malformed = [&] {
        return Failure("a fault is KIND@KEY or KIND@KEY#N, with KIND silent, closed, lateSECONDS, twice or bytes: {}",
                       text);
    };
    Fault fault;
    fault.text = text;
    const size_t at = text.find('@');
    if (at == std::string_view::npos) throw malformed();
    const std::string_view kind = text.substr(0, at);
    if (const auto known = kinds.find(kind); known != kinds.end()) {
        fault.kind = known->second;
    } else if (kind.starts_with(kLate)) {
        fault.kind = Kind::Late;
        const std::string_view seconds = kind.substr(kLate.size());
        const auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), fault.delay);
        // The number must reach up to the "@", so "late5s" is refused, as are "late" without a
        // number and a delay of zero.
        if (error != std::errc() || end != seconds.data() + seconds.size() || fault.delay <= 0) throw malformed();
    } else {
        throw malformed();
    }
    std::string_view key = text.substr(at + 1);
    if (const size_t hash = key.find('#'); hash != std::string_view::npos) {
        const std::string_view number = key.substr(hash + 1);
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), fault.occurrence);
        if (error != std::errc() || end != number.data() + number.size() || fault.occurrence < 1) throw malformed();
        key = key.substr(0, hash);
    }
    // A known key is not enough: the message must have a prototype too.
    const auto id = game::msgTypeOf(key);
    if (!id || !game::msgPrototype(*id)) throw Failure("{} is not a message of the catalogue", key);
    fault.request = *id;
    return fault;
}

// Tells the kinds after which the script cannot go on, so that the replay turns to the recovery at
// the next step.
bool Fault::breaksLink() const {
    return kind == Kind::Silent || kind == Kind::Closed;
}

FaultOutcome replayWithFault(const Options& options, const Fault& fault, std::string_view name,
                             std::string_view script) {
    return Replay(options, fault, name, script).run();
}

}  // namespace playtest
