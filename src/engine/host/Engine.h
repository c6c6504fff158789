#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Runtime.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Director.h"

namespace engine {

class FigureRuntime;
class Fonts;
class WebView;

struct EngineOptions {
    std::filesystem::path packageFolder = defaultPackageFolder();
    /// The game's folder among the user's data when empty.
    std::filesystem::path writableFolder;
    /// The system's when null. It must outlive the engine.
    const Clock* clock = nullptr;
    /// Another for every run when not given.
    std::optional<uint64_t> seed;
    PlatformKind platform = PlatformKind::Other;
};

/// Owns the services that files(), settings(), http(), audio(), fonts(), director() and the like give, and runs the
/// frames. There is one at a time; another may be made once it is gone.
class Engine {
public:
    Engine(const EngineOptions& options, std::unique_ptr<Host> host);
    virtual ~Engine();

    /// One frame without drawing: input and web replies, timers, actions, then scene changes and destruction.
    void step(double seconds);
    /// Runs and draws frames in real time until the director quits, and sleeps while nothing is due: until input, or
    /// until the next thing that changes (a timer, an action's next frame, the next sample of an ambient loop).
    void run();
    /// The same for `seconds` at most. `afterEachStep` hears of every frame's time, for a harness that moves its own
    /// clock and server along with it.
    void run(double seconds, const std::function<void(double)>& afterEachStep);

protected:
    Host& host() const { return *host_; }

private:
    SystemClock systemClock_;
    Runtime runtime_;
    Files files_;
    Settings settings_;
    Http http_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<WebView> webView_;
    std::unique_ptr<FigureRuntime> figures_;
    Director director_;
};

}  // namespace engine
