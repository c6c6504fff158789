/*
 * Plays one script at each requested screen size and turns the outcome into the exit code. Options
 * come from two places, the script's first line and the command line, and both are written into
 * the same Request. main therefore parses the command line twice: first to learn which script to
 * read, then again to override what its first line set. run then makes fresh options for each size
 * and either plays the script in a new harness or hands it to the fault replay. The first size
 * that fails ends the run.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/FaultReplay.h"
#include "playtest/Harness.h"
#include "playtest/Script.h"

namespace {

using engine::PlatformKind;

/// A first line that begins with this holds the options that a script runs with unless it is given others.
constexpr std::string_view kOptionsMark = "#!";

// Filled by the parsers and only read by run. The default size holds until an option replaces it,
// and an empty `fault` means plain play.
struct Request {
    playtest::Options options;
    std::vector<std::string> sizes{"640x960"};
    std::optional<playtest::Fault> fault;
};

std::optional<engine::Size> parseSize(const std::string& text) {
    int width = 0, height = 0;
    char extra = 0;
    // The result must be exactly 2: "640" gives 1, and "640x960a" gives 3 because %c catches the
    // extra character. Five digits at most keep the numbers within an int, and a sixth falls to
    // %c, so "640x123456" is refused too.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || width <= 0 || height <= 0) return {};
    return engine::Size(width, height);
}

// The options keep references to `request`, so it must outlive the parsing. The map of platforms
// is local and is therefore copied into the callback.
void addOptions(CLI::App& cli, Request& request) {
    const std::map<std::string, PlatformKind> platforms{
        {"desktop", PlatformKind::Other}, {"android", PlatformKind::Android}, {"ios", PlatformKind::Ios}};
    // Each --size takes one value, so a script path that follows it is not swallowed as another
    // size. Several sizes need the option repeated.
    cli.add_option("--size", request.sizes, "The screen, 640x960 by default; give several for a run at each")
        ->allow_extra_args(false)
        ->type_name("WxH")
        ->check([](const std::string& size) { return parseSize(size) ? "" : "expected a size such as 640x960"; });
    // The check lets only names in the map through, so at() finds its key.
    cli.add_option_function<std::string>(
           "--platform",
           [&request, platforms](const std::string& name) { request.options.platform = platforms.at(name); },
           "The kind of device to behave as")
        ->check(CLI::IsMember(platforms));
    cli.add_option("--seed", request.options.seed, "The seed of the client, the server and the monkey");
    cli.add_option("--shots", request.options.shots, "The folder for screenshots")->capture_default_str();
    cli.add_flag("--verbose", request.options.verbose, "Print the game's console lines");
    cli.add_option_function<std::string>(
           "--fault", [&request](const std::string& text) { request.fault = playtest::Fault::parse(text); },
           "Plays the script again with a fault on the link at one request: silent, closed, lateSECONDS, twice or "
           "bytes, @KEY, then #N for the Nth such request")
        ->type_name("KIND@KEY[#N]");
}

// Reads everything at once. Standard input can be read only once, so the text is kept and played
// again for each size.
std::string readScript(const std::string& path) {
    std::ifstream file(path);
    std::istream& source = path == "-" ? std::cin : file;
    return {std::istreambuf_iterator<char>(source), {}};
}

// Only what stands between the mark and the first line break is parsed; a script without a line
// break is taken whole. This parser knows the options but no script path, so a stray word on that
// line is a parse error.
void applyFirstLine(const std::string& script, Request& request) {
    if (!script.starts_with(kOptionsMark)) return;
    CLI::App cli;
    addOptions(cli, request);
    cli.parse(script.substr(0, script.find('\n')).substr(kOptionsMark.size()));
}

bool run(const Request& request, const std::string& name, const std::string& script) {
    for (const std::string& size : request.sizes) {
        playtest::Options options = request.options;
        options.size = parseSize(size).value();
        // With several sizes the shots get endings such as "-320x480", so that one run does not
        // overwrite another's.
        if (request.sizes.size() > 1) options.shotSuffix = "-" + size;
        if (request.fault) {
            const auto outcome = playtest::replayWithFault(options, *request.fault, name, script);
            // The fault replay's report is printed whether it passed or not, whereas runScript
            // returns one only on failure.
            fmt::print("{}\n", outcome.report);
            if (!outcome.passed) return false;
            continue;
        }
        playtest::Harness harness(options);
        if (const auto report = playtest::runScript(harness, name, script)) {
            fmt::print("{}", *report);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    std::string path;
    CLI::App cli("Plays a script against the real client and the local server. See docs/testing.md.");
    addOptions(cli, request);
    cli.add_option("script", path, "The script; - reads standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    try {
        // This parse has to come first, because it supplies the path of the script.
        cli.parse(argc, argv);
        const std::string script = readScript(path);
        applyFirstLine(script, request);
        // Only options given on the command line are written again. With "--seed 5" in the script
        // and "--seed 7" here the seed is 7; without the latter it stays 5.
        cli.parse(argc, argv);  // the command line has the last word
        return run(request, path == "-" ? "stdin" : path, script) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError; exit() prints the text and returns zero
        // for it, and another code for real errors.
        return cli.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
