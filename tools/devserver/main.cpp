/*
 * Turns the command line into server options and polls the server until SIGINT or SIGTERM arrives.
 * The signal handler only sets a flag that the loop in serve reads, so serve returns normally and
 * its server and files are destroyed in order. An exception from serve is printed to stderr and
 * gives exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <thread>

#include "devserver/Server.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"

namespace {

constexpr auto kIdlePause = std::chrono::milliseconds(10);

// A signal handler may write to little else than this type.
volatile std::sig_atomic_t stopping = 0;

void serve(const devserver::Options& options, const std::filesystem::path& package) {
    engine::Files files(package, options.dataFolder);
    files.addSearchPath("res/");
    // Fails early with a clear message, before the server is built.
    if (!files.exists("db/cardDef.csv")) {
        throw std::runtime_error(fmt::format("no tables under {}; build the content first", package.string()));
    }
    const engine::SystemClock clock;
    devserver::Server server(clock, options);
    // The lambda captures nothing, as std::signal takes a plain function pointer.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });

    // Read from the server and not from the options, where a port may be 0.
    const devserver::Ports& ports = server.ports();
    fmt::print("devserver ready on {}: directory {}, auth {}, zone {}, web {}, account {}\n", devserver::kHost,
               ports.directory, ports.auth, ports.zone, ports.web, devserver::accountName(options.account));
    // Output to a pipe is buffered, so without this a program waiting for the line might not see
    // it.
    std::fflush(stdout);
    while (!stopping) {
        // Pauses only after a poll that returned false, so that an idle server does not keep a
        // core busy.
        if (!server.poll()) std::this_thread::sleep_for(kIdlePause);
    }
}

}  // namespace

int main(int argc, char** argv) {
    devserver::Options options{
        .ports = {.directory = 6721, .auth = 6722, .zone = 6723, .web = 6780},
        .seed = static_cast<uint64_t>(engine::SystemClock().seconds()),
        .dataFolder = "devserver-data",
    };
    std::string account(devserver::accountName(options.account));
    std::filesystem::path package = engine::defaultPackageFolder();

    CLI::App cli("The local server of Peach Banner. It listens on loopback only; port 0 takes any free one.");
    // Must come before the options are added, since each takes over these defaults when it is
    // created.
    cli.option_defaults()->always_capture_default();
    cli.add_option("--account", account, "The prepared account that a login gets")
        ->check(CLI::IsMember({"new", "veteran", "hoarder"}));
    cli.add_option("--data", options.dataFolder, "The folder in which progress is saved");
    cli.add_option("--package", package, "The folder that holds res/")->check(CLI::ExistingDirectory);
    cli.add_option("--updates", options.updateFolder, "A folder to serve as /update_android/")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--directory-port", options.ports.directory, "The port of the list of worlds");
    cli.add_option("--auth-port", options.ports.auth, "The port of authentication");
    cli.add_option("--zone-port", options.ports.zone, "The port of the game itself");
    cli.add_option("--web-port", options.ports.web, "The port of updates, the notice, gift codes and comments");
    // The help text shows "the time" in place of the number that the clock gave.
    cli.add_option("--seed", options.seed, "The seed of every draw and fight")->default_str("the time");
    CLI11_PARSE(cli, argc, argv);
    // Relies on the names checked above being ones that parseAccountKind knows. This stands
    // outside the try block, so an exception here would not be caught.
    options.account = devserver::parseAccountKind(account).value();

    try {
        serve(options, package);
    } catch (const std::exception& error) {
        fmt::print(stderr, "devserver: {}\n", error.what());
        return 1;
    }
}
