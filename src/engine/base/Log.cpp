/*
 * Hands each log text to one destination: the newest sink that has not ended, or standard output
 * when there is none. Reports of missing things and of uncaught errors are first built as text and
 * then take the same path. One recursive mutex guards the sink list and is held during the write,
 * so texts from several threads do not mix.
 */
#include "engine/base/Log.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr size_t kRuleWidth = 40;
constexpr int kMaxTraceDepth = 32;

struct Sink : Registration {
    std::function<void(LogKind, std::string_view)> write;
};

// The tools log from their worker threads.
std::recursive_mutex logMutex;
std::vector<std::shared_ptr<Sink>> sinks;

std::string functionAt(void* address) {
    Dl_info info{};
    // Without a known symbol the bare address is shown; a name that cannot be demangled, such as
    // main, is shown as it is.
    if (dladdr(address, &info) == 0 || !info.dli_sname) return fmt::format("{}", address);
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : info.dli_sname;
}

}  // namespace

void writeLog(LogKind kind, std::string_view text) {
    const std::scoped_lock lock(logMutex);
    dropEnded(sinks);
    if (!sinks.empty()) {
        // This copy keeps the sink alive while it runs, since a sink that logs or redirects again
        // re-enters the lock and may change the list.
        const auto sink = sinks.back();
        sink->write(kind, text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void reportMissing(std::string_view kind, std::string_view name) {
    writeLog(LogKind::Missing, fmt::format("missing {}: {}", kind, name));
}

void onUncaughtError(std::string_view message) {
    std::array<void*, kMaxTraceDepth> frames{};
    const int depth = backtrace(frames.data(), kMaxTraceDepth);
    std::string trace;
    // Frame 0 is this function itself, so the trace starts at its caller.
    for (int i = 1; i < depth; ++i) trace += fmt::format("  {}\n", functionAt(frames[i]));
    const std::string rule(kRuleWidth, '-');
    writeLog(LogKind::Error, fmt::format("{0}\nSCRIPT ERROR: {1}\n\nstack trace:\n{2}{0}", rule, message, trace));
}

Subscription redirectLog(std::function<void(LogKind, std::string_view)> sink) {
    const std::scoped_lock lock(logMutex);
    auto entry = std::make_shared<Sink>();
    entry->write = std::move(sink);
    sinks.push_back(entry);
    return Subscription(entry);
}

}  // namespace engine
