#include "engine/host/Engine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <limits>
#include <optional>
#include <random>

#include "engine/host/ArmatureFigures.h"
#include "engine/host/TextWebView.h"
#include "engine/host/sdl/SdlFonts.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

constexpr double kFrameTime = 1.0 / 60;
/// A hitch longer than this holds the animations up instead of skipping them.
constexpr double kLongestFrame = 0.2;
constexpr double kLongestSleep = 5;

/// A decoded picture is large and lives only until it is uploaded. Left to itself, the allocator raises the size above
/// which it maps a block on its own each time such a block is freed, and then serves the next pictures from its heaps
/// (one for each decoding thread), whose holes stay resident after the screen that used them has gone: some 20 MB
/// over a visit of every screen. A fixed size keeps every picture's block apart, to go back to the system when freed,
/// at the cost of the pages being mapped anew, a few milliseconds for a screen full of art. It is set as the program
/// starts, before the window and its graphics driver take their share.
///
/// Fixing that size also fixes the one above which the top of the heap goes back to the system at every free, at 128
/// KB: then a frame whose drawing allocates and frees a few hundred kilobytes (the graphics driver's buffers) has the
/// system map those pages afresh, and fault on each, every frame. The top is kept up to a larger size instead; a purge
/// of the caches, at every change of scene, still gives back what the heap holds free.
#if defined(__GLIBC__)
constexpr int kLargeBlock = 256 * 1024;
constexpr int kKeptTop = 64 * 1024 * 1024;
[[maybe_unused]] const bool picturesKeptApart =
    mallopt(M_MMAP_THRESHOLD, kLargeBlock) != 0 && mallopt(M_TRIM_THRESHOLD, kKeptTop) != 0;
#endif

}  // namespace

Engine::Engine(const EngineOptions& options, std::unique_ptr<Host> host)
    : runtime_(options.clock ? *options.clock : systemClock_, options.seed ? *options.seed : std::random_device()(),
               options.platform),
      files_(options.packageFolder, options.writableFolder.empty() ? defaultWritableFolder() : options.writableFolder),
      settings_(files_.writableFolder() / "settings.json"),
      fonts_(std::make_unique<SdlFonts>()),
      host_(std::move(host)),
      audio_(host_->openAudio()),
      webView_(std::make_unique<TextWebView>()),
      figures_(std::make_unique<ArmatureFigures>()),
      director_(host_->screenSize()) {
    assets().setPixelScale(host_->pixelScale());
}

Engine::~Engine() {
    director_.removeAllScenes();
    // What the timers hold may still need the services.
    runtime_.scheduler.clear();
}

void Engine::step(double seconds) {
    host_->deliverInput(director_);
    assets().setPixelScale(host_->pixelScale());
    http_.poll();
    director_.step(seconds);
}

void Engine::run() {
    run(std::numeric_limits<double>::infinity(), {});
}

void Engine::run(double seconds, const std::function<void(double)>& afterEachStep) {
    Host& host = *host_;
    // Slow loops are paced while the loop runs, and as they were once it ends.
    struct SlowLoops {
        explicit SlowLoops(Stage& stage) : stage(stage), wasPaced(stage.pacesSlowLoops()) {
            stage.setPacesSlowLoops(true);
        }
        ~SlowLoops() { stage.setPacesSlowLoops(wasPaced); }
        SlowLoops(const SlowLoops&) = delete;
        SlowLoops& operator=(const SlowLoops&) = delete;
        Stage& stage;
        bool wasPaced;
    } const slowLoops(Stage::current());
    double last = host.frameTime();
    const double end = last + seconds;
    const auto stepped = [&afterEachStep](double time) {
        if (afterEachStep) afterEachStep(time);
    };
    // The time that the loop slept to on purpose, which the next frame takes whole, however long.
    std::optional<double> planned;
    while (!director_.hasQuit() && host.frameTime() < end) {
        const double now = host.frameTime();
        const double longest = planned ? std::max(kLongestFrame, *planned - last) : kLongestFrame;
        planned.reset();
        const double time = std::min(now - std::exchange(last, now), longest);
        step(time);
        stepped(time);
        host.present(director_);
        // Web requests get the rest of the frame, or a row of them would take several frames each.
        const double frameEnd = last + kFrameTime;
        while (http_.pendingCount() > 0 && host.frameTime() < frameEnd) {
            const double before = host.frameTime();
            http_.wait(frameEnd - before);
            http_.poll();
            // A clock of a test's own moves only where the loop waits for it; the requests then wait for the next
            // frame, as they would have had the frame's time passed.
            if (host.frameTime() == before) break;
        }
        if (director_.hasQuit()) break;

        // One wait to the next thing that changes: the next frame, or later the next timer or ambient sample, or
        // input. Each wake is then a frame, and each ambient sample one wake.
        const double due = std::min(director_.timeToNextStep().value_or(kLongestSleep), kLongestSleep);
        if (due <= kFrameTime || http_.pendingCount() > 0) {
            host.waitUntil(std::min(frameEnd, end), false);
            continue;
        }
        const double wake = std::min(last + due, end);
        host.waitUntil(wake, true);
        // Woken at the time it was due, the next frame is the one step of the wake: an ambient loop that is sampled
        // 30 times a second costs 30 steps, not 60. What a timer starts in it first runs in the frame after. At the
        // end of the run, the time slept is stepped below, with no frame after it.
        if (wake < end && host.frameTime() >= wake) {
            planned = wake;
            continue;
        }
        // Woken early by input, the time slept passes before the input is heard, so that it is not taken from what the
        // input starts. It stops a frame short of the next timer, which the next frame runs, so that what the timer
        // starts does not count it either.
        const double slept = std::clamp(host.frameTime(), last, std::max(last, wake - kFrameTime)) - last;
        last += slept;
        director_.step(slept);
        stepped(slept);
    }
}

}  // namespace engine
