/*
 * Drives the game client and a local server from a script, frame by frame. Time passes through
 * step(), which moves the clock, runs the engine, lets traffic arrive, raises console faults and
 * then calls the watcher. The waits repeat step() until their condition holds, and the input calls
 * hand their event to the director and end in a step(). startClient() has to come first, since
 * stepping without a client throws.
 */
#include "playtest/Harness.h"

#include <cmath>
#include <ctime>

#include "app/Client.h"
#include "devserver/Refusal.h"
#include "engine/host/OffscreenEngine.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/scene/Director.h"
#include "engine/scene/Keyboard.h"
#include "playtest/Failure.h"
#include "playtest/Stillness.h"
#include "playtest/Widgets.h"

namespace playtest {

using namespace engine;

namespace {

/// Wednesday 11 March 2026, 10:00, in `kTimeZone`.
constexpr int64_t kStartTime = 1'773'194'400;
// The sign is the POSIX one: minus eight means eight hours east of UTC, so the start time, 02:00
// UTC, reads 10:00.
constexpr char kTimeZone[] = "CST-8";

constexpr char kClosedPort[] = "http://127.0.0.1:1/";

/// In real seconds.
constexpr double kWebPause = 0.0005;
/// A widget that never rests, such as a bobbing arrow, is touched after this long.
constexpr double kLongestWaitForRest = 1;
constexpr double kRestBeforeRelease = 0.2;
/// Long enough to see a stagger through, and short of the second for which a toast stays.
constexpr double kSettledTime = 0.5;
/// The client reads its connection every tenth of a second.
constexpr double kDeliveryTime = 0.15;

// Rounds, because a quotient just under a whole number would lose a frame if cut off. 0.15 s gives
// 9 frames; less than half a frame gives 0.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Harness::kFrame));
}

}  // namespace

std::filesystem::path defaultShotsFolder() {
    return (defaultPackageFolder() / "../shots").lexically_normal();
}

Harness::TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
    // mkdtemp() writes the chosen name over the X's, so the pattern has to be a writable buffer.
    if (!mkdtemp(pattern.data())) throw Failure("cannot make the folder {}", pattern);
    path = pattern;
}

Harness::TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// Members are built in the header's order: folder_ gives updates_ its path, and server_ needs both
// clock_ and updates_. The same seed goes to the server, the script's generator and, later, the
// engine.
Harness::Harness(Options options)
    : options_(std::move(options)),
      console_(options_.verbose),
      clock_(kStartTime),
      server_(clock_, {.seed = options_.seed, .updateFolder = updates_.folder(), .keepRequests = true}),
      random_(options_.seed) {
    setenv("TZ", kTimeZone, 1);
    tzset();
}

Harness::~Harness() = default;

void Harness::startClient(Start start) {
    // The old client goes first; the assignment below alone would build the new one while the old
    // still held the same folder.
    client_.reset();
    game::DeploymentSettings settings;
    settings.pointAt(devserver::kHost, server_.ports().web);
    settings.CONFIG_DIRSVR_PORT = server_.ports().directory;
    settings.platform = options_.platform;
    settings.GAME_RELEASE = start == Start::ThroughLauncher;
    if (updates_.isDown) settings.launcherServer = kClosedPort;
    const EngineOptions engine{
        .writableFolder = folder_.path, .clock = &clock_, .seed = options_.seed, .platform = options_.platform};
    client_ = std::make_unique<game::Client>(settings, std::make_unique<OffscreenEngine>(engine, options_.size));
    step();
}

bool Harness::isRunning() const {
    return client_ && !director().hasQuit() && director().runningScene();
}

void Harness::requireClient() const {
    if (!isRunning()) throw Failure("{}", client_ ? "the client has exited" : "the client has not been started");
}

game::Client& Harness::client() {
    requireClient();
    return *client_;
}

Scene& Harness::scene() {
    requireClient();
    return *director().runningScene();
}

void Harness::changeAccount(std::function<void(devserver::Player&)> change) {
    settle();
    server_.withPlayer([change = std::move(change)](devserver::Player& player) {
        try {
            change(player);
        } catch (const devserver::Refusal& refusal) {
            throw Failure("the server refused to change the account: {}", refusal.what());
        }
    });
    // These 9 frames cover at least one of the client's reads, which come 6 frames apart.
    if (isRunning()) wait(kDeliveryTime);
}

// On loopback the bytes of a write are readable when it returns, so only the web server's threads need waiting for.
void Harness::settle() {
    if (!client_) return;
    // An arriving reply may set off another request, so both sides are asked again until neither
    // has anything left. The virtual clock stands still meanwhile.
    while (server_.poll() || http().pendingCount() > 0) {
        http().poll();
        if (http().pendingCount() > 0) http().wait(kWebPause);
    }
}

void Harness::step() {
    // Narrower than requireClient() alone, which would also refuse a client that has no running
    // scene yet.
    if (!client_ || director().hasQuit()) requireClient();
    clock_.advance(kFrame);
    client_->engine().step(kFrame);
    settle();
    console_.throwFaults();
    // Last, so that the watcher sees a frame whose traffic has arrived and which raised no fault.
    if (watcher_) watcher_();
}

void Harness::wait(double seconds) {
    for (int frame = framesIn(seconds); frame > 0; --frame) step();
}

// The objection is asked before the first step, so a condition already met costs no frame. 120 s
// allow 7200 steps, with one more look after the last.
void Harness::waitUntil(const std::function<std::string()>& objection) {
    for (int framesLeft = framesIn(kPatience);; --framesLeft) {
        const std::string reason = objection();
        if (reason.empty()) return;
        if (framesLeft == 0) throw Failure("after {} s, {}", kPatience, reason);
        step();
    }
}

void Harness::waitOutTransition() {
    requireClient();
    waitUntil([] { return director().isInTransition() ? "the scene is still changing" : ""; });
}

void Harness::waitUntilSettled() {
    waitOutTransition();
    Stillness stillness;
    int stillFrames = -1;  // the first look has nothing to compare with
    waitUntil([&]() -> std::string {
        std::string moving = stillness.whatMoves(scene());
        // A quiet first look brings the count from -1 to 0, and 30 more in a row make up the half
        // second. Any movement sets it back to 0.
        stillFrames = moving.empty() ? stillFrames + 1 : 0;
        if (stillFrames >= framesIn(kSettledTime)) return "";
        return moving.empty() ? "the screen has only just come to rest" : "the screen never settles: " + moving;
    });
}

Node* Harness::find(const Target& target) {
    const std::vector<Node*> matches = target.findAll(scene());
    return matches.empty() ? nullptr : matches.front();
}

Node& Harness::waitFor(const Target& target) {
    Node* found = nullptr;
    waitUntil([&] { return (found = find(target)) ? "" : target.path() + " is not on screen"; });
    return *found;
}

Vec2 Harness::aimAt(const Target& target, bool evenIfDisabled) {
    std::optional<Vec2> point;
    int framesMoving = 0;
    waitUntil([&]() -> std::string {
        const Node* node = find(target);
        // The point is recorded even while the target is disabled or the scene changes, and
        // dropped when the target is missing. Rest means the same point in two looks running, so
        // at least one frame passes.
        const auto before = std::exchange(point, node ? std::optional(aimPoint(*node)) : std::nullopt);
        if (!node) return target.path() + " is not on screen";
        if (director().isInTransition()) return "the scene is still changing";
        if (!evenIfDisabled && isDisabled(*node)) return target.path() + " is disabled";
        // The count runs over the whole wait: the 61st look that finds a new point accepts it as
        // it is.
        return point == before || ++framesMoving > framesIn(kLongestWaitForRest) ? "" : "it is moving";
    });
    return *point;
}

void Harness::tap(Vec2 point) {
    requireClient();
    director().touch(TouchPhase::Began, point);
    director().touch(TouchPhase::Ended, point);
    step();
}

void Harness::drag(Vec2 from, Vec2 offset, double seconds) {
    requireClient();
    director().touch(TouchPhase::Began, from);
    const int frames = framesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        // Over 0.5 s, an offset of 300 moves 10 further in each of 30 frames. A zero offset sends
        // no moves, which makes a long press.
        if (offset != Vec2()) director().touch(TouchPhase::Moved, from + offset * (static_cast<float>(frame) / frames));
    }
    if (offset != Vec2()) wait(kRestBeforeRelease);
    director().touch(TouchPhase::Ended, from + offset);
    step();
}

void Harness::type(std::string_view text) {
    requireClient();
    if (!director().keyboard().receiver()) throw Failure("no input is being edited; tap one first");
    director().keyboard().type(text);
    step();
}

void Harness::back() {
    requireClient();
    director().pressBackKey();
    step();
}

std::filesystem::path Harness::saveShot(std::string_view name) {
    requireClient();
    std::filesystem::create_directories(options_.shots);
    auto path = options_.shots / fmt::format("{}{}.png", name, options_.shotSuffix);
    if (!dynamic_cast<OffscreenEngine&>(client_->engine()).screenshot().savePng(path)) {
        throw Failure("cannot write {}", path.string());
    }
    return path;
}

}  // namespace playtest
