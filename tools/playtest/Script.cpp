/*
 * Plays a script line by line against the harness and turns the first exception into a result that
 * carries the line number. A plain failure also gets a description of the game, taken at once
 * while the state that caused it is still there.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/scene/Scene.h"
#include "playtest/Commands.h"
#include "playtest/Widgets.h"

namespace playtest {

namespace {

constexpr size_t kConsoleLinesShown = 5;

}  // namespace

std::string describeGame(Harness& harness, std::string_view scriptName) {
    std::string report;
    const std::vector<std::string>& lines = harness.console().lines();
    // The minimum keeps the unsigned subtraction from wrapping: 3 lines start at 0, 12 lines start
    // at 7.
    for (size_t i = lines.size() - std::min(lines.size(), kConsoleLinesShown); i < lines.size(); ++i) {
        report += fmt::format("console: {}\n", lines[i]);
    }
    if (!harness.isRunning()) return report;
    // Only the stem of the script's path is used, so "a/login.txt" gives "login-failed".
    const std::string shot = std::filesystem::path(scriptName).stem().string() + "-failed";
    return report + fmt::format("screenshot: {}\n", harness.saveShot(shot).string()) + describeTree(harness.scene());
}

ScriptEnd playScript(Harness& harness, std::string_view name, std::string_view script) {
    static const Commands commands;
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            commands.run(harness, line);
        } catch (const Interruption& interruption) {
            return {.interruptedLine = number, .interruption = interruption.what()};
        } catch (const std::exception& failure) {
            return {.failure = fmt::format("{}:{}: FAILED: {}\n{}\n{}", name, number, line, failure.what(),
                                           describeGame(harness, name))};
        }
    }
    return {};
}

std::optional<std::string> runScript(Harness& harness, std::string_view name, std::string_view script) {
    ScriptEnd end = playScript(harness, name, script);
    if (end.interruptedLine > 0) {
        return fmt::format("{}:{}: INTERRUPTED: {}\n", name, end.interruptedLine, end.interruption);
    }
    return std::move(end.failure);
}

}  // namespace playtest
