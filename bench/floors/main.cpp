// Measures each performance floor of the client against what it is compared with, in one run, and prints the figure,
// the floor and the verdict of each. It runs the programs it measures as children of its own:
//
//   floors [--repeats N] [--rounds N] [--still SECONDS] [--rest SECONDS] [--rest-shares N]   every row, the default
//   floors starts [--repeats N]                            the starts' rows alone
//   floors visit FRAMES [SCREEN...]                        (child) every screen once: opening and frame times
//   floors lasting FRAMES [SCREEN...]                      (child) the same with one canvas that lasts, as a window's
//   floors rounds N                                        (child) N rounds of screen changes: counts and memory
//   floors rest WxH SETTLE SECONDS [SCREEN...]             (child) every screen at rest, on the real frame loop
//   floors check FRAMES [SCREEN...]                        (child) every frame drawn in part against a whole drawing

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include "engine/io/Files.h"
#include "floors/Child.h"
#include "tour/Tour.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr double kLauncherWait = 0.1;
constexpr double kStartRatio = 2;
constexpr double kFrameBudgetMs = 2;
constexpr double kOpenBudgetMs = 50;
constexpr long kMemoryMarginKb = 80 * 1024;
constexpr double kRoundsMemoryShare = 0.05;
constexpr double kStillShare = 0.03;
constexpr double kStillSettle = 3;
constexpr double kRestMainShare = 0.03;
constexpr double kRestProcessShare = 0.40;
constexpr double kLargeRatio = 2.5;
/// Below this share of a core at 640×960, the ratio of the larger screen is noise; such a screen is measured against
/// this share, so that at 1080×1920 it must stay under `kLargeRatio` times it.
constexpr double kRatioFrom = 0.01;
constexpr double kAmbientFrames = 1 / engine::kAmbientInterval;
/// Without loops, a timer may still change the picture once a second, as a countdown's tick does.
constexpr double kTickFrames = 1;
constexpr const char* kSmallSize = "640x960";
constexpr const char* kLargeSize = "1080x1920";

struct Settings {
    int repeats = 5;
    int rounds = 200;
    double stillSeconds = 20;
    // Ten seconds on each screen.
    int frames = 600;
    double restSettle = 3;
    double restSeconds = 10;
    /// How many children share the screens at each size; 0 picks by the count of cores.
    unsigned restShares = 0;
    int checkFrames = 120;
    /// A second for each screen: the peak comes as screens open.
    int lastingFrames = 60;
    /// Only the starts' rows.
    bool startsOnly = false;
};

int failures = 0;

void verdict(std::string_view row, const std::string& figure, const std::string& floor, bool reached) {
    if (!reached) ++failures;
    fmt::print("{:<34} {:<44} {:<40} {}\n", row, figure, floor, reached ? "reached" : "MISSED");
    std::fflush(stdout);
}

/// A screen's name as one word of the children's lines.
std::string wordOf(std::string name) {
    std::ranges::replace(name, ' ', '_');
    return name;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

double percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

/// The longest of the times, 0 when a visit watched no frame.
double worstOf(const std::vector<double>& values) {
    return values.empty() ? 0 : std::ranges::max(values);
}

fs::path binFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> result;
    for (std::string word; stream >> word;) result.push_back(word);
    return result;
}

/// The first line that begins with `key`, split into words.
std::vector<std::string> lineOf(const Finished& finished, std::string_view key) {
    for (const std::string& line : finished.lines) {
        if (line.starts_with(key)) return words(line);
    }
    throw std::runtime_error(fmt::format("no \"{}\" line; the child ended with status {}", key, finished.status));
}

// ---- the children ----

/// What the allocator has handed out and not had back.
long heapKb() {
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

/// Where resident memory lies, in kilobytes: the allocator's main heap, anonymous maps (large blocks, the other
/// threads' arenas, the graphics driver's own), and files (code, fonts, content).
struct Residence {
    long heap = 0, anonymous = 0, files = 0;
};

Residence residence() {
    Residence result;
    std::ifstream maps("/proc/self/smaps");
    long* bucket = nullptr;
    for (std::string line; std::getline(maps, line);) {
        const auto fields = words(line);
        if (fields.empty()) continue;
        if (fields[0] == "Rss:") {
            if (bucket) *bucket += std::stol(fields[1]);
        } else if (fields[0].find('-') != std::string::npos && fields.size() >= 5) {
            const std::string path = fields.size() >= 6 ? fields[5] : "";
            bucket = path == "[heap]" ? &result.heap : path.starts_with("/") ? &result.files : &result.anonymous;
        }
    }
    return result;
}

/// Every screen, or those named.
int visitEveryScreen(int frames, const std::vector<std::string>& names, bool lasting = false) {
    Tour tour;
    if (lasting) tour.keepCanvas();
    for (const Screen& screen : everyScreen()) {
        if (!names.empty() && std::ranges::find(names, screen.name) == names.end()) continue;
        const Visit visit = tour.visit(screen, frames);
        fmt::print("screen {} {:.3f} {:.3f} {:.3f} {} {:.3f} {:.3f}\n", wordOf(visit.name), visit.openMs,
                   percentile99(visit.frameMs), worstOf(visit.frameMs), visit.framesDrawn, visit.openWithDriverMs,
                   percentile99(visit.frameWithDriverMs));
        for (const double ms : visit.frameMs) fmt::print("frame {:.4f}\n", ms);
        const Residence now = residence();
        const struct mallinfo2 heap = mallinfo2();
        // The peak so far: the visit in which it rises is where the process's peak was reached.
        fmt::print("memory {} resident {} heap {} anonymous {} files {} allocated {} mapped {} free {} peak {}\n",
                   wordOf(visit.name), residentKb(), now.heap, now.anonymous, now.files, heap.uordblks / 1024,
                   heap.hblkhd / 1024, heap.fordblks / 1024, peakResidentKb());
    }
    fmt::print("peak {}\n", peakResidentKb());
    return 0;
}

std::string_view loopsOf(const Rest& rest) {
    return rest.everyFrame ? "every-frame" : rest.ambient ? "ambient" : "none";
}

int restOnEveryScreen(const std::string& size, double settle, double seconds, const std::vector<std::string>& names) {
    playtest::Options options;
    if (std::sscanf(size.c_str(), "%fx%f", &options.size.width, &options.size.height) != 2) {
        throw std::invalid_argument("a size is WIDTHxHEIGHT, not " + size);
    }
    Tour tour(options);
    for (const Screen& screen : everyScreen()) {
        if (!names.empty() && std::ranges::find(names, screen.name) == names.end()) continue;
        tour.visit(screen, 0);
        const Rest rest = tour.rest(settle, seconds, screen.playsByItself ? kRestLongestPlay : kRestLongestSettle);
        fmt::print("rest {} {:.4f} {:.4f} {:.2f} {:.1f} {} {:.3f} {:.1f} {} {:.1f}\n", wordOf(screen.name),
                   rest.mainShare, rest.processShare, rest.framesDrawn, rest.steps, loopsOf(rest), rest.shareDrawn,
                   rest.settled, rest.settleCapped ? "capped" : "settled", rest.batchesDrawn);
        fmt::print("  awake {}: {} (harness {:.2f} %)\n", screen.name, fmt::join(rest.busy, " "),
                   rest.harnessShare * 100);
        std::fflush(stdout);
    }
    return 0;
}

int checkEveryScreen(int frames, const std::vector<std::string>& names) {
    Tour tour;
    tour.checkEveryFrame();
    for (const Screen& screen : everyScreen()) {
        if (!names.empty() && std::ranges::find(names, screen.name) == names.end()) continue;
        tour.visit(screen, frames);
    }
    const Check& check = tour.check();
    fmt::print("checked {} {} {}\n", check.frames, check.differing, check.firstDifference);
    return 0;
}

int changeScreens(int rounds) {
    Tour tour;
    // The first round makes what lives for the whole run: the shared caches and the models' first answers.
    tour.round();
    const engine::LiveCounts before = engine::LiveCounts::now();
    const long residentBefore = residentKb();
    const Residence first = residence();
    fmt::print("round 0 resident {} heap {} (main heap {}, other anonymous {}, files {})\n", residentBefore, heapKb(),
               first.heap, first.anonymous, first.files);
    for (int i = 1; i <= rounds; ++i) {
        tour.round();
        if (i % 20 == 0) {
            const Residence now = residence();
            const struct mallinfo2 heap = mallinfo2();
            fmt::print(
                "round {} resident {} heap {} (main heap {}, other anonymous {}, files {}; blocks mapped apart {}, "
                "held free {})\n",
                i, residentKb(), heapKb(), now.heap, now.anonymous, now.files, heap.hblkhd / 1024,
                heap.fordblks / 1024);
        }
    }
    const engine::LiveCounts after = engine::LiveCounts::now();
    fmt::print("counts {} {} {} {} {} {}\n", before.nodes, before.listeners, before.timers, after.nodes,
               after.listeners, after.timers);
    fmt::print("resident {} {}\n", residentBefore, residentKb());
    std::fflush(stdout);
    return 0;
}

// ---- the rows ----

struct Server {
    explicit Server(const fs::path& data)
        : process({(binFolder() / "devserver").string(), "--account", "veteran", "--data", data.string(), "--updates",
                   (engine::defaultPackageFolder().parent_path() / "updates").string(), "--directory-port", "0",
                   "--auth-port", "0", "--zone-port", "0", "--web-port", "0"}) {
        const std::string ready = process.readLine();
        std::smatch match;
        if (!std::regex_search(ready, match, std::regex("directory (\\d+).* web (\\d+)"))) {
            throw std::runtime_error("the local server did not start: " + ready);
        }
        directoryPort = match[1];
        webPort = match[2];
    }

    Background process;
    std::string directoryPort, webPort;
};

struct Starts {
    std::vector<double> bare, launched, direct;
    std::vector<double> bareKb;
};

double secondsToPresent(const Finished& finished) {
    return static_cast<double>(std::stoll(lineOf(finished, "presented").at(1)) - finished.startedAt) / 1e9;
}

Starts measureStarts(const Settings& settings, const Server& server, const fs::path& data) {
    const std::string font = (engine::defaultPackageFolder() / "res/Font/body.ttf").string();
    const std::vector<std::string> bare{(binFolder() / "bare-window").string(), font};
    const auto probe = [&](bool throughLauncher) {
        return std::vector<std::string>{(binFolder() / "start-probe").string(),
                                        "start",
                                        server.webPort,
                                        server.directoryPort,
                                        "--data",
                                        data.string(),
                                        "--release",
                                        throughLauncher ? "true" : "false"};
    };
    // A first start of each, not counted, fills the file cache and takes any update.
    runToEnd(bare);
    runToEnd(probe(true));
    runToEnd(probe(false));
    Starts starts;
    for (int i = 0; i < settings.repeats; ++i) {
        const Finished floor = runToEnd(bare);
        starts.bare.push_back(secondsToPresent(floor));
        starts.bareKb.push_back(static_cast<double>(floor.peakKb));
        starts.launched.push_back(secondsToPresent(runToEnd(probe(true))));
        starts.direct.push_back(secondsToPresent(runToEnd(probe(false))));
    }
    return starts;
}

void reportStart(const Starts& starts) {
    const double bare = median(starts.bare), launched = median(starts.launched) - kLauncherWait;
    verdict("start to the login's first frame",
            fmt::format("{:.0f} ms through the launcher less its {:.0f} ms", launched * 1e3, kLauncherWait * 1e3),
            fmt::format("bare window {:.0f} ms; at most x{:.0f}", bare * 1e3, kStartRatio),
            launched <= kStartRatio * bare);
    const double direct = median(starts.direct);
    verdict("  the same without the launcher", fmt::format("{:.0f} ms (x{:.2f})", direct * 1e3, direct / bare),
            fmt::format("bare window {:.0f} ms; at most x{:.0f}", bare * 1e3, kStartRatio),
            direct <= kStartRatio * bare);
    fmt::print("  starts in ms, bare:");
    for (const double s : starts.bare) fmt::print(" {:.0f}", s * 1e3);
    fmt::print("; launched:");
    for (const double s : starts.launched) fmt::print(" {:.0f}", s * 1e3);
    fmt::print("; direct:");
    for (const double s : starts.direct) fmt::print(" {:.0f}", s * 1e3);
    fmt::print("\n");
}

void reportVisit(const Settings& settings, double bareKb) {
    const Finished visit = runToEnd({(binFolder() / "floors").string(), "visit", std::to_string(settings.frames)});
    if (visit.status != 0) throw std::runtime_error(fmt::format("the visit failed with status {}", visit.status));
    std::vector<double> frames;
    std::string slowestFrame, slowestOpen;
    double worstP99 = 0, worstOpen = 0;
    fmt::print("  {:<26} {:>9} {:>9} {:>9} {:>7} | with the software driver: {:>9} {:>9}\n", "screen (ms)", "open",
               "p99", "worst", "drawn", "open", "p99");
    for (const std::string& line : visit.lines) {
        const auto fields = words(line);
        if (fields[0] == "frame") frames.push_back(std::stod(fields[1]));
        if (fields[0] != "screen") continue;
        const double open = std::stod(fields[2]), p99 = std::stod(fields[3]);
        fmt::print("  {:<26} {:>9.2f} {:>9.3f} {:>9.3f} {:>7} | {:>34.2f} {:>9.3f}\n", fields[1], open, p99,
                   std::stod(fields[4]), fields[5], std::stod(fields[6]), std::stod(fields[7]));
        if (p99 >= worstP99) std::tie(worstP99, slowestFrame) = std::pair(p99, fields[1]);
        if (open >= worstOpen) std::tie(worstOpen, slowestOpen) = std::pair(open, fields[1]);
    }
    const size_t screens =
        std::ranges::count_if(visit.lines, [](const auto& line) { return line.starts_with("screen"); });
    verdict("client's work per frame, p99",
            fmt::format("{:.3f} ms over all; worst screen {:.3f} ({})", percentile99(frames), worstP99, slowestFrame),
            fmt::format("under {:.0f} ms on each of {} screens", kFrameBudgetMs, screens), worstP99 < kFrameBudgetMs);
    verdict("opening a screen, cold caches", fmt::format("worst {:.1f} ms ({})", worstOpen, slowestOpen),
            fmt::format("under {:.0f} ms", kOpenBudgetMs), worstOpen < kOpenBudgetMs);
    const long peak = visit.peakKb;
    verdict("peak memory over every screen",
            fmt::format("{:.1f} MB, {:.1f} MB above the floor", peak / 1024.0, (peak - bareKb) / 1024.0),
            fmt::format("bare window {:.1f} MB; +{} MB at most", bareKb / 1024.0, kMemoryMarginKb / 1024),
            peak - bareKb <= kMemoryMarginKb);
    const Finished lasting =
        runToEnd({(binFolder() / "floors").string(), "lasting", std::to_string(settings.lastingFrames)});
    if (lasting.status != 0) throw std::runtime_error(fmt::format("the visit failed with status {}", lasting.status));
    verdict("  the same, one lasting canvas",
            fmt::format("{:.1f} MB, {:.1f} MB above the floor ({} frames a screen)", lasting.peakKb / 1024.0,
                        (lasting.peakKb - bareKb) / 1024.0, settings.lastingFrames),
            fmt::format("bare window {:.1f} MB; +{} MB at most", bareKb / 1024.0, kMemoryMarginKb / 1024),
            lasting.peakKb - bareKb <= kMemoryMarginKb);
}

void reportRounds(const Settings& settings) {
    const Finished rounds = runToEnd({(binFolder() / "floors").string(), "rounds", std::to_string(settings.rounds)});
    const auto counts = lineOf(rounds, "counts");
    const auto resident = lineOf(rounds, "resident");
    const auto same = [&](int i) { return counts.at(i) == counts.at(i + 3); };
    verdict(fmt::format("{} rounds of screen changes", settings.rounds),
            fmt::format("nodes {}->{} listeners {}->{} timers {}->{}", counts[1], counts[4], counts[2], counts[5],
                        counts[3], counts[6]),
            "the same counts after as before", same(1) && same(2) && same(3));
    const double before = std::stod(resident.at(1)), after = std::stod(resident.at(2));
    verdict(
        "  resident memory",
        fmt::format("{:.1f} -> {:.1f} MB ({:+.1f} %)", before / 1024, after / 1024, (after - before) / before * 100),
        fmt::format("within {:.0f} %", kRoundsMemoryShare * 100),
        std::abs(after - before) <= before * kRoundsMemoryShare);
}

void reportStill(const Settings& settings, const Server& server, const fs::path& data) {
    const Finished still =
        runToEnd({(binFolder() / "start-probe").string(), "still", server.webPort, server.directoryPort,
                  fmt::format("{}", kStillSettle), fmt::format("{}", settings.stillSeconds), "--data", data.string(),
                  "--release", "false"});
    const auto fields = lineOf(still, "still");
    const double wall = std::stod(fields.at(1)), draws = std::stod(fields.at(2)), processor = std::stod(fields.at(3));
    verdict("a still screen (exploration)",
            fmt::format("{:.0f} draws, {:.2f} % of a core over {:.1f} s", draws, processor / wall * 100, wall),
            fmt::format("no drawing, under {:.0f} %", kStillShare * 100), draws == 0 && processor < kStillShare * wall);
}

struct RestFigures {
    double main = 0, process = 0, drawn = 0, steps = 0;
    std::string loops;
    /// Still at every frame when the settling reached its cap.
    bool settleCapped = false;
};

using RestTable = std::map<std::string, RestFigures>;

RestTable restOf(const Finished& rest, const std::string& size) {
    if (rest.status != 0)
        throw std::runtime_error(fmt::format("the rest at {} failed with status {}", size, rest.status));
    RestTable figures;
    for (const std::string& line : rest.lines) {
        const auto fields = words(line);
        if (fields.size() < 10 || fields[0] != "rest") continue;
        figures[fields[1]] = {
            std::stod(fields[2]), std::stod(fields[3]), std::stod(fields[4]), std::stod(fields[5]), fields[6],
            fields[9] == "capped"};
    }
    return figures;
}

/// The cores this process may run on, which a `taskset` may have made fewer than the machine's.
unsigned usableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return std::max(1U, std::thread::hardware_concurrency());
    return static_cast<unsigned>(CPU_COUNT(&cores));
}

/// Every screen at rest at both sizes. A screen's figures are its own child's processor time over its own seconds,
/// so children that each take a share of the screens may run side by side while the cores are not all busy: at each
/// size one for every six cores (a child at rest needs far less than one core, but its lead-ups and its rasteriser's
/// threads do not).
std::pair<RestTable, RestTable> restEverywhere(const Settings& settings) {
    const unsigned shares = settings.restShares > 0 ? settings.restShares : std::max(1U, usableCores() / 6);
    std::vector<std::string> names;
    for (const Screen& screen : everyScreen()) names.push_back(screen.name);
    struct Child {
        std::string size;
        std::future<Finished> finished;
    };
    std::vector<Child> children;
    for (const char* size : {kSmallSize, kLargeSize}) {
        for (unsigned share = 0; share < shares; ++share) {
            std::vector<std::string> arguments{(binFolder() / "floors").string(), "rest", size,
                                               fmt::format("{}", settings.restSettle),
                                               fmt::format("{}", settings.restSeconds)};
            for (size_t i = share; i < names.size(); i += shares) arguments.push_back(names[i]);
            children.push_back({size, std::async(std::launch::async, runToEnd, arguments)});
        }
    }
    std::pair<RestTable, RestTable> tables;
    for (Child& child : children) {
        RestTable& table = child.size == kSmallSize ? tables.first : tables.second;
        table.merge(restOf(child.finished.get(), child.size));
    }
    return tables;
}

void reportRest(const Settings& settings) {
    const auto [small, large] = restEverywhere(settings);
    fmt::print("  {:<26} {:>8} {:>9} {:>7} {:>7} {:>12} | {}: {:>9} {:>6}\n", "at rest (% of a core)", "main",
               "process", "drawn/s", "steps/s", "loops", kLargeSize, "process", "ratio");
    std::pair<double, std::string> worstMain, worstProcess, worstRatio;
    int overAmbient = 0, drawnStill = 0;
    std::string frameFaults;
    // A screen that did not come back from either size is a miss, not a ratio of nothing.
    std::vector<std::string> missing, capped;
    for (const Screen& screen : everyScreen()) {
        const std::string name = wordOf(screen.name);
        for (const auto& [size, table] : {std::pair(kSmallSize, &small), std::pair(kLargeSize, &large)}) {
            const auto found = table->find(name);
            if (found == table->end()) {
                missing.push_back(fmt::format("{} at {}", name, size));
            } else if (found->second.settleCapped) {
                capped.push_back(fmt::format("{} at {}", name, size));
            }
        }
    }
    for (const auto& [name, figure] : small) {
        // One missing at the larger size (a miss already) is left out of the ratio only.
        const auto other = large.find(name);
        std::string atLarge = fmt::format("{:>18} {:>6}", "-", "-");
        if (other != large.end()) {
            const double largeProcess = other->second.process;
            const double ratio = largeProcess / std::max(figure.process, kRatioFrom);
            atLarge = fmt::format("{:>18.1f} {:>6.2f}", largeProcess * 100, ratio);
            worstRatio = std::max(worstRatio, std::pair(ratio, name));
        }
        fmt::print("  {:<26} {:>8.2f} {:>9.1f} {:>7.1f} {:>7.1f} {:>12} | {}\n", name, figure.main * 100,
                   figure.process * 100, figure.drawn, figure.steps, figure.loops, atLarge);
        worstMain = std::max(worstMain, std::pair(figure.main, name));
        worstProcess = std::max(worstProcess, std::pair(figure.process, name));
        // Nothing runs at every frame on a screen at rest: a count that has reached its figure, or a timer left on
        // every frame, is a miss however few frames it draws. A battle is played out first, so one still moving at
        // the cap never settles, and is a miss as well.
        const bool tooMany = figure.settleCapped || figure.loops == "every-frame" ||
                             figure.drawn > (figure.loops == "none" ? kTickFrames : kAmbientFrames) + 0.5;
        if (tooMany) frameFaults += fmt::format(" {} {:.1f}/s ({});", name, figure.drawn, figure.loops);
        overAmbient += tooMany;
        drawnStill += figure.loops == "none" && figure.drawn > 0;
    }
    const auto percent = [](const std::pair<double, std::string>& worst) {
        return fmt::format("worst {:.2f} % ({})", worst.first * 100, worst.second);
    };
    verdict("at rest: the frame thread", percent(worstMain),
            fmt::format("under {:.0f} % on each of {} screens", kRestMainShare * 100, small.size()),
            worstMain.first < kRestMainShare);
    verdict(fmt::format("  the whole process at {}", kSmallSize), percent(worstProcess),
            fmt::format("under {:.0f} %, software renderer", kRestProcessShare * 100),
            worstProcess.first < kRestProcessShare);
    fmt::print("  still at every frame after {:.0f} s of settling ({:.0f} s for a battle): {}\n", kRestLongestSettle,
               kRestLongestPlay, capped.empty() ? "none" : fmt::format("{}", fmt::join(capped, ", ")));
    verdict(
        fmt::format("  the same at {}", kLargeSize),
        fmt::format("worst x{:.2f} of {} ({}){}", worstRatio.first, kSmallSize, worstRatio.second,
                    missing.empty() ? "" : fmt::format("; missing: {}", fmt::join(missing, ", "))),
        fmt::format("at most x{:.1f} (of {:.0f} % if less), every screen at both sizes", kLargeRatio, kRatioFrom * 100),
        worstRatio.first <= kLargeRatio && missing.empty());
    verdict("  frames drawn a second",
            overAmbient == 0 ? fmt::format("{} still screens drew a tick or more", drawnStill)
                             : fmt::format("{} over:{}", overAmbient, frameFaults),
            fmt::format("{:.0f} with ambient loops, {:.0f} (a tick) without; none at every frame", kAmbientFrames,
                        kTickFrames),
            overAmbient == 0);
}

void reportCheck(const Settings& settings) {
    const Finished check = runToEnd({(binFolder() / "floors").string(), "check", std::to_string(settings.checkFrames)});
    const auto fields = lineOf(check, "checked");
    std::string first;
    for (size_t i = 3; i < fields.size(); ++i) first += " " + fields[i];
    verdict("frames drawn in part, to the pixel",
            fmt::format("{} of {} frames differ{}", fields.at(2), fields.at(1), first),
            "none differs from a whole drawing", fields.at(2) == "0");
}

int measureAll(const Settings& settings) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("floors-{}", getpid());
    fs::create_directories(folder);
    // The children keep their settings and progress here, not among the user's.
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The software rasteriser would otherwise take a thread for every core; the machine may be shared.
    setenv("LP_NUM_THREADS", "2", 0);
    fmt::print("{:<34} {:<44} {:<40} {}\n", "work", "figure", "floor", "verdict");
    try {
        const Server server(folder / "devserver");
        const Starts starts = measureStarts(settings, server, folder / "client");
        reportStart(starts);
        if (!settings.startsOnly) {
            reportVisit(settings, median(starts.bareKb));
            reportRounds(settings);
            reportStill(settings, server, folder / "client");
            reportRest(settings);
            reportCheck(settings);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "floors: {}\n", error.what());
        ++failures;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() >= 2 && arguments[0] == "visit") {
            return bench::visitEveryScreen(std::stoi(arguments[1]), {arguments.begin() + 2, arguments.end()});
        }
        if (arguments.size() >= 2 && arguments[0] == "lasting") {
            return bench::visitEveryScreen(std::stoi(arguments[1]), {arguments.begin() + 2, arguments.end()}, true);
        }
        if (arguments.size() == 2 && arguments[0] == "rounds") return bench::changeScreens(std::stoi(arguments[1]));
        if (arguments.size() >= 4 && arguments[0] == "rest") {
            return bench::restOnEveryScreen(arguments[1], std::stod(arguments[2]), std::stod(arguments[3]),
                                            {arguments.begin() + 4, arguments.end()});
        }
        if (arguments.size() >= 2 && arguments[0] == "check") {
            return bench::checkEveryScreen(std::stoi(arguments[1]), {arguments.begin() + 2, arguments.end()});
        }
        bench::Settings settings;
        const bool startsOnly = !arguments.empty() && arguments[0] == "starts";
        settings.startsOnly = startsOnly;
        for (size_t i = startsOnly ? 1 : 0; i < arguments.size(); i += 2) {
            if (i + 1 == arguments.size()) throw std::invalid_argument("no value for " + arguments[i]);
            if (arguments[i] == "--repeats")
                settings.repeats = std::stoi(arguments[i + 1]);
            else if (arguments[i] == "--rounds")
                settings.rounds = std::stoi(arguments[i + 1]);
            else if (arguments[i] == "--still")
                settings.stillSeconds = std::stod(arguments[i + 1]);
            else if (arguments[i] == "--rest")
                settings.restSeconds = std::stod(arguments[i + 1]);
            else if (arguments[i] == "--rest-shares")
                settings.restShares = static_cast<unsigned>(std::stoul(arguments[i + 1]));
            else if (arguments[i] == "--check")
                settings.checkFrames = std::stoi(arguments[i + 1]);
            else
                throw std::invalid_argument("unknown option " + arguments[i]);
        }
        return bench::measureAll(settings);
    } catch (const std::exception& error) {
        fmt::print(stderr, "floors: {}\n", error.what());
        return 2;
    }
}
