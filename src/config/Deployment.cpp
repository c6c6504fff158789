/*
 * Builds the settings of one installation from defaults, a settings file and the command line.
 * readCommandLine registers three groups of options on one parser, each bound by reference to a
 * field or to a small callback, and parsing then writes into the settings. Where an option has a
 * check, its value is tested before it is stored.
 */
#include "config/Deployment.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <regex>

#include "engine/io/Files.h"

namespace game {
namespace {

using engine::PlatformKind;

// The pattern must fit the whole value, not a part of it. An empty result means accepted, any
// other text is the error message. Both strings are captured by copy because the validator
// outlives this call.
CLI::Validator matching(const std::string& pattern, const std::string& expected) {
    return {[pattern, expected](const std::string& value) {
                return std::regex_match(value, std::regex(pattern)) ? ""
                                                                    : fmt::format("'{}' is not {}", value, expected);
            },
            ""};
}

void addServerOptions(CLI::App& cli, DeploymentSettings& settings) {
    const auto host = matching("[A-Za-z0-9.-]+", "a host name or address");
    const auto url = matching("https?://[^ ]+", "an http or https URL");
    const auto folder = matching("https?://[^ ]+/", "an http or https URL that ends in a slash");
    // Options take effect in the order given here, so the single addresses win over --server.
    cli.add_option_function<std::string>(
           "--server", [&settings](const std::string& name) { settings.pointAt(name); },
           "The host of every server and web service")
        ->check(host);
    cli.add_option("--directory", settings.CONFIG_DIRSVR_IP, "The directory server")->check(host);
    cli.add_option("--test-directory", settings.testDirectoryIp, "The test directory server")->check(host);
    cli.add_option("--live", settings.DEBUG_IP_OPEN, "false selects the test directory server");
    cli.add_option("--port", settings.CONFIG_DIRSVR_PORT, "The directory server's port")->check(CLI::Range(1, 65535));
    cli.add_option("--notice-server", settings.UPDATE_SERVER, "The web folder with the game notice")->check(folder);
    cli.add_option("--update-server", settings.launcherServer, "The web folder with the updates")->check(folder);
    cli.add_option("--debug-update-server", settings.debugLauncherServer, "The same, for --debug-update")
        ->check(folder);
    cli.add_option("--gift-code-url", settings.giftCodeUrl, "The gift-code service")->check(url);
    cli.add_option("--comment-url", settings.commentUrl, "The comment service")->check(url);
    cli.add_option("--activity-server", settings.ACTIVITY_SERVER, "The site of the activity page")->check(url);
    cli.add_option("--payment-url", settings.paymentUrl, "Where the stand-in publisher reports payments")->check(url);
}

void addBuildOptions(CLI::App& cli, DeploymentSettings& settings) {
    // Letters, digits and underscores alone, so the value is a single folder name: 32b passes, a/b
    // does not.
    cli.add_option("--bit", settings.GAME_BIT, "The folder under lib/ with the archives")
        ->check(matching("\\w+", "a plain name"));
    cli.add_option("--release", settings.GAME_RELEASE, "false starts the game without the launcher");
    cli.add_option("--debug-update", settings.DEBUG_UPDATE, "With --release false: update from the debug server");
    cli.add_option("--sdk", settings.OPEN_SDK, "Whether the publisher's SDK handles login and payment");
    // The switch is stored inverted, on as 0 and off as 1; without the option the setting stays
    // empty.
    cli.add_option_function<bool>(
        "--analytics", [&settings](bool on) { settings.ANALYTICS_STATE = on ? 0 : 1; },
        "Whether the analytics calls are made");
    cli.add_option("--analytics-key", settings.analyticsKey, "The analytics application key")
        ->check(matching("[0-9a-fA-F]{24}", "24 hexadecimal digits"));
}

void addHostOptions(CLI::App& cli, DeploymentSettings& settings) {
    // The check below admits three names, so the last branch stands for desktop.
    const auto setPlatform = [&settings](const std::string& name) {
        settings.platform = name == "android" ? PlatformKind::Android
                            : name == "ios"   ? PlatformKind::Ios
                                              : PlatformKind::Other;
    };
    // stoi stops at the x: 540x960 gives 540, and the part after the x gives 960. The pattern
    // below ensures that the x is there and that each side lies between 100 and 9999, so neither
    // conversion can fail.
    const auto setSize = [&settings](const std::string& size) {
        settings.windowWidth = std::stoi(size);
        settings.windowHeight = std::stoi(size.substr(size.find('x') + 1));
    };
    cli.add_option_function<std::string>("--platform", setPlatform, "The kind of device to behave as")
        ->check(CLI::IsMember({"desktop", "android", "ios"}));
    cli.add_option_function<std::string>("--size", setSize, "The window's size, such as 540x960")
        ->check(matching("[1-9][0-9]{2,3}x[1-9][0-9]{2,3}", "a size such as 540x960"));
    cli.add_option("--data", settings.dataFolder, "The folder for the player's settings and for updates");
}

}  // namespace

void DeploymentSettings::pointAt(const std::string& host, uint16_t webPort) {
    const std::string site = fmt::format("http://{}:{}", host, webPort);
    // Both directory hosts become equal, so DEBUG_IP_OPEN makes no difference until one of them is
    // set by its own option. The directory port is left as it was.
    CONFIG_DIRSVR_IP = testDirectoryIp = host;
    UPDATE_SERVER = launcherServer = debugLauncherServer = site + "/update_android/";
    giftCodeUrl = site + "/index.php/Sendgift/senditem";
    commentUrl = site + "/message/message.php";
    ACTIVITY_SERVER = site;
    paymentUrl = site + "/pay/notify";
}

std::optional<int> readCommandLine(int argc, const char* const* argv, DeploymentSettings& settings) {
    CLI::App cli("Peach Banner");
    // The default file is chosen before parsing, so --data has no influence on where it is looked
    // for. A value on the command line wins over the same one in the file.
    cli.set_config("--config", engine::defaultWritableFolder() / "client.ini", "A file of option = value lines");
    // An unknown key in the file is an error and is not silently skipped.
    cli.allow_config_extras(CLI::config_extras_mode::error);
    addServerOptions(cli, settings);
    addBuildOptions(cli, settings);
    addHostOptions(cli, settings);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here and gives 0, so a caller must test whether there is
        // a value and not whether it is zero.
        return cli.exit(error);
    }
    return std::nullopt;
}

}  // namespace game
