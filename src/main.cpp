/*
 * Reads the settings from the command line, opens the window and the engine, and runs the client
 * until its loop returns.
 */
#include <fmt/core.h>

#include "app/Client.h"
#include "engine/host/WindowHost.h"

namespace {

constexpr char kWindowTitle[] = "桃花戰旗";

std::unique_ptr<engine::Engine> openEngine(const game::DeploymentSettings& settings) {
    std::optional<engine::Size> size;
    // The width alone decides: at zero or below, no size is passed on, whatever the height.
    if (settings.windowWidth > 0) size.emplace(settings.windowWidth, settings.windowHeight);
    const engine::EngineOptions options{.writableFolder = settings.dataFolder, .platform = settings.platform};
    return std::make_unique<engine::Engine>(options, engine::openWindow(kWindowTitle, size));
}

}  // namespace

int main(int argc, char** argv) {
    game::DeploymentSettings settings;
    // A status here ends the program before a window opens.
    if (const auto status = game::readCommandLine(argc, argv, settings)) return *status;
    try {
        game::Client client(settings, openEngine(settings));
        client.engine().run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "peach-banner: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
