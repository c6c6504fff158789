// The real client in a real window, as the game's own entry starts it, with a host that watches the frames shown.
//
//   start-probe start WEB_PORT DIRECTORY_PORT [game options]
//       prints the moment of the login scene's first shown frame (monotonic clock, nanoseconds), and quits.
//   start-probe still WEB_PORT DIRECTORY_PORT SETTLE SECONDS [game options]
//       logs in, as soon as the list of worlds has come, and enters the exploration scene, on which nothing moves.
//       It waits SETTLE seconds there, then prints the frames drawn and the processor time that the whole process
//       used over the next SECONDS of real time, and quits.
//   start-probe rest WEB_PORT DIRECTORY_PORT SETTLE SECONDS SCREEN[,SCREEN...] [game options]
//       the same on another screen (home, team, manor, forge, settings over home, or a battle), printing besides the
//       processor time of each thread, read from /proc. Several screens are visited in turn in the one window, each
//       from home, and after each the resident memory is printed, now and at its peak so far.

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Client.h"
#include "app/screens/explore/ExploreScene.h"
#include "app/screens/login/LoginScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "engine/host/WindowHost.h"
#include "engine/scene/Sprite.h"
#include "playtest/Target.h"
#include "playtest/Widgets.h"

namespace {

using namespace engine;

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// A line of /proc/self/status, in kilobytes.
long statusKb(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stol(line.substr(key.size()));
    }
    return 0;
}

/// User and system time of every thread of the process.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Node* firstOf(std::string_view target, Node& scene) {
    const std::vector<Node*> matches = playtest::Target(target).findAll(scene);
    return matches.empty() ? nullptr : matches.front();
}

/// The processor seconds of each thread of the process, by its id, with its name.
std::map<int, std::pair<std::string, double>> threadSeconds() {
    std::map<int, std::pair<std::string, double>> threads;
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        const size_t open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        std::vector<std::string> fields;
        for (std::string field; rest >> field;) fields.push_back(field);
        // utime and stime are the 14th and 15th fields, the 12th and 13th after the name.
        if (fields.size() < 13) continue;
        threads[std::stoi(task.path().filename())] = {line.substr(open + 1, close - open - 1),
                                                      (std::stod(fields[11]) + std::stod(fields[12])) / tick};
    }
    return threads;
}

struct Watch {
    bool still = false;
    /// For the rest: the screens to watch, each opened from home, in turn.
    std::vector<std::string> screens;
    double settle = 0;
    double seconds = 0;
};

class ProbeHost final : public Host {
public:
    ProbeHost(std::unique_ptr<Host> window, Watch watch) : window_(std::move(window)), watch_(std::move(watch)) {}

    Size screenSize() const override { return window_->screenSize(); }
    float pixelScale() const override { return window_->pixelScale(); }
    std::unique_ptr<Audio> openAudio() override { return window_->openAudio(); }
    void deliverInput(Director& director) override { window_->deliverInput(director); }
    double frameTime() const override { return window_->frameTime(); }
    void waitUntil(double time, bool untilInput) override { window_->waitUntil(time, untilInput); }
    bool hasInputWaiting() const override { return window_->hasInputWaiting(); }

    void present(Director& director) override {
        const uint64_t before = director.drawCount();
        window_->present(director);
        const bool onLogin = dynamic_cast<game::LoginScene*>(director.runningScene()) && !director.isInTransition();
        if (!loginShownAt_) {
            if (director.drawCount() == before || !onLogin) return;
            loginShownAt_ = monotonicSeconds();
            if (!watch_.still) {
                fmt::print("presented {}\n", static_cast<long long>(*loginShownAt_ * 1e9));
                director.quit();
            }
            return;
        }
        if (onLogin) return logIn(director);
        if (!watch_.screens.empty()) return watchRest(director);
        const bool onStill = dynamic_cast<game::ExploreScene*>(director.runningScene()) && !director.isInTransition();
        if (!stillSince_) {
            if (!director.isInTransition() && !enteredStill_) {
                enteredStill_ = true;
                game::app().enterExploreScene();
            }
            if (onStill) stillSince_ = monotonicSeconds();
            return;
        }
        const double now = monotonicSeconds();
        if (!onStill) {
            fmt::print(stderr, "start-probe: the still screen was left\n");
            director.quit();
        } else if (!windowStart_ && now >= *stillSince_ + watch_.settle) {
            windowStart_ = now;
            drawsAtStart_ = director.drawCount();
            processorAtStart_ = processorSeconds();
        } else if (windowStart_ && now >= *windowStart_ + watch_.seconds) {
            fmt::print("still {} {} {}\n", now - *windowStart_, director.drawCount() - drawsAtStart_,
                       processorSeconds() - processorAtStart_);
            director.quit();
        }
    }

private:
    /// Opens the screen once home has settled, lets it settle too, and then measures the rest.
    void watchRest(Director& director) {
        const double now = monotonicSeconds();
        if (director.isInTransition()) return;
        if (!stillSince_) {
            if (!firstFrameAt_) firstFrameAt_ = now;
            if (now < *firstFrameAt_ + watch_.settle) return;
            game::MyApp& app = game::app();
            const std::string& screen = this->screen();
            if (screen == "team") app.enterTeamLayer();
            if (screen == "manor") app.enterManorScene();
            if (screen == "forge") app.enterForgeScene();
            if (screen == "battle") app.enterNorBattleLayer();
            if (screen == "settings") tap(director, "Mask");
            stillSince_ = now;
            return;
        }
        if (!windowStart_ && now >= *stillSince_ + watch_.settle) {
            if (screen() == "battle" && !fought_) {
                // From the sections to the first one's fight, and on to the formation it waits on.
                for (const char* step : {"section_1", "fightBtn", "team_1", "startBtn"}) tap(director, step);
                if (!firstOf("chooseLayout", *director.runningScene())) return;
                fought_ = true;
                stillSince_ = now;
                return;
            }
            windowStart_ = now;
            drawsAtStart_ = director.drawCount();
            processorAtStart_ = processorSeconds();
            threadsAtStart_ = threadSeconds();
        } else if (windowStart_ && now >= *windowStart_ + watch_.seconds) {
            const double wall = now - *windowStart_;
            fmt::print("rest {} {:.2f} {} {:.4f}\n", screen(), wall, director.drawCount() - drawsAtStart_,
                       (processorSeconds() - processorAtStart_) / wall);
            for (const auto& [id, thread] : threadSeconds()) {
                const auto before = threadsAtStart_.find(id);
                const double spent = thread.second - (before == threadsAtStart_.end() ? 0 : before->second.second);
                if (spent > 0)
                    fmt::print("thread {} {} {:.4f}\n", id == getpid() ? "main" : thread.first, id, spent / wall);
            }
            fmt::print("memory {} resident {} peak {}\n", screen(), statusKb("VmRSS:"), statusKb("VmHWM:"));
            std::fflush(stdout);
            if (++screenIndex_ == watch_.screens.size()) return director.quit();
            // The next one from home, in the same window, with what the canvas keeps.
            game::app().enterMainLayer();
            firstFrameAt_ = now;
            stillSince_.reset();
            windowStart_.reset();
            fought_ = false;
        }
    }

    const std::string& screen() const { return watch_.screens[screenIndex_]; }

    /// Touches the first match of the target that is on screen, if there is one.
    static void tap(Director& director, std::string_view target) {
        if (Node* node = firstOf(target, *director.runningScene()); node && node->isShowing()) {
            const Vec2 point = playtest::aimPoint(*node);
            director.touch(TouchPhase::Began, point);
            director.touch(TouchPhase::Ended, point);
        }
    }

    /// Taps the login button once the list of worlds has come, as a player would.
    void logIn(Director& director) {
        if (tappedLogin_) return;
        auto* light = dynamic_cast<Sprite*>(firstOf("CurrentSvr/StatusLight", *director.runningScene()));
        Node* button = firstOf("LoginBtn", *director.runningScene());
        if (!light || light->grey() != Grey::None || !button) return;
        tappedLogin_ = true;
        const Vec2 point = playtest::aimPoint(*button);
        director.touch(TouchPhase::Began, point);
        director.touch(TouchPhase::Ended, point);
    }

    std::unique_ptr<Host> window_;
    Watch watch_;
    std::optional<double> loginShownAt_;
    bool tappedLogin_ = false;
    bool enteredStill_ = false;
    std::optional<double> stillSince_;
    std::optional<double> windowStart_;
    uint64_t drawsAtStart_ = 0;
    double processorAtStart_ = 0;
    std::optional<double> firstFrameAt_;
    bool fought_ = false;
    size_t screenIndex_ = 0;
    std::map<int, std::pair<std::string, double>> threadsAtStart_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string_view usage =
        "usage: start-probe start|still|rest WEB_PORT DIRECTORY_PORT [SETTLE SECONDS [SCREEN[,SCREEN...]]] [options]";
    if (argc < 4) {
        fmt::print(stderr, "{}\n", usage);
        return 2;
    }
    const bool rests = std::string_view(argv[1]) == "rest";
    Watch watch{.still = std::string_view(argv[1]) == "still" || rests};
    int used = 4;
    if (watch.still) {
        if (argc < (rests ? 7 : 6)) {
            fmt::print(stderr, "{}\n", usage);
            return 2;
        }
        watch.settle = std::stod(argv[4]);
        watch.seconds = std::stod(argv[5]);
        used = 6;
        if (rests) {
            std::istringstream screens(argv[used++]);
            for (std::string screen; std::getline(screens, screen, ',');) watch.screens.push_back(screen);
            // Home is where every other is opened from.
            constexpr std::array kScreens{"home", "team", "manor", "forge", "battle", "settings"};
            const auto known = [&](const std::string& screen) {
                return std::ranges::find(kScreens, screen) != kScreens.end();
            };
            const std::string_view list = argv[used - 1];
            if (watch.screens.empty() || list.ends_with(',') || !std::ranges::all_of(watch.screens, known)) {
                fmt::print(stderr, "{}\n", usage);
                return 2;
            }
        }
    }
    game::DeploymentSettings settings;
    settings.pointAt("127.0.0.1", static_cast<uint16_t>(std::stoi(argv[2])));
    settings.CONFIG_DIRSVR_PORT = static_cast<uint16_t>(std::stoi(argv[3]));
    std::vector<const char*> options{argv[0]};
    options.insert(options.end(), argv + used, argv + argc);
    if (const auto status = game::readCommandLine(static_cast<int>(options.size()), options.data(), settings)) {
        return *status;
    }
    try {
        std::optional<Size> size;
        if (settings.windowWidth > 0) size.emplace(settings.windowWidth, settings.windowHeight);
        const EngineOptions engine{.writableFolder = settings.dataFolder, .platform = settings.platform};
        game::Client client(settings, std::make_unique<Engine>(
                                          engine, std::make_unique<ProbeHost>(openWindow("桃花戰旗", size), watch)));
        client.engine().run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "start-probe: {}\n", error.what());
        return 1;
    }
}
