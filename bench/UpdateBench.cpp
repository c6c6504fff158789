/*
 * Times the download of a whole update twice over, from a server on the same machine: once with
 * plain libcurl calls and once with the updater in its frame loop. Both benches build the same
 * `Site`, so they fetch the same bytes under the same check codes. Each iteration writes into a
 * new folder, and a damaged file or a failed update marks the run as an error.
 */
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/host/OffscreenEngine.h"
#include "mkupdate/Release.h"
#include "support/core/LoopbackWeb.h"
#include "support/core/TempFolder.h"
#include "update/launcher/Updater.h"

namespace launcher {
namespace {

using namespace engine;

constexpr int kFileCount = 200;
constexpr size_t kFileBytes = 500'000;

/// A server with an update of 200 files and 100 MB, and an installation that has none of them.
struct Site {
    Site() {
        // The fixed seed gives the same bytes, and so the same check code, in every run.
        Random random(1);
        for (char& byte : content) byte = static_cast<char>(random.next());
        const std::string code = fileDataMd5(content);
        // All the entries share one content and one code and differ only in name, from 0.bin to
        // 199.bin.
        for (int i = 0; i < kFileCount; ++i) entries.push_back({fmt::format("{}.bin", i), code, kFileBytes});
        list = mkupdate::listOf(entries, 1).toText();
        package.write(fListName, mkupdate::listOf({}, 1).toText());
        package.write("lib/32b/launcher.zip", content);
    }

    std::string content = std::string(kFileBytes, '\0');
    std::vector<FileInfo> entries;
    std::string list;
    TempFolder package;
    // Declared last, so it is destroyed first: its handler reads `list` and `content`, which must
    // outlive it.
    LoopbackWeb web{[this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.path.ends_with(fListName) ? list : content, "application/octet-stream");
    }};
};

/// The floor: libcurl's blocking calls, a plain file and the same check code.
void fetchWithBareCurl(benchmark::State& state) {
    struct Sink {
        std::ofstream file;
        CheckCode code;
    };
    // libcurl takes any result other than the number of bytes it passed as a failed write and ends
    // the transfer. The lambda captures nothing, as it must to become a plain function pointer, so
    // the sink comes in through the context.
    const curl_write_callback write = [](char* data, size_t, size_t size, void* context) {
        auto& sink = *static_cast<Sink*>(context);
        sink.file.write(data, static_cast<std::streamsize>(size));
        sink.code.update({data, size});
        return size;
    };
    const Site site;
    // One handle serves all the files, which lets libcurl keep its connection open between them.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    curl_easy_setopt(easy.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, write);
    for (auto _ : state) {
        const TempFolder target;
        for (const FileInfo& entry : site.entries) {
            Sink sink{std::ofstream(target.path() / entry.name, std::ios::binary)};
            curl_easy_setopt(easy.get(), CURLOPT_URL, (site.web.url() + entry.name).c_str());
            curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &sink);
            curl_easy_perform(easy.get());
            // The result of the transfer needs no look of its own: one that broke off leaves a
            // different code here.
            if (sink.code.finish() != entry.code) state.SkipWithError("a file came damaged");
        }
    }
}

/// The whole update inside the game's real-time frame loop. It may take 1.5 times the floor.
void fetchWithTheUpdater(benchmark::State& state) {
    const Site site;
    const Subscription quiet = redirectLog([](LogKind, std::string_view) {});
    const Updater::Listener listener{
        .onProgress = [](const Progress&) {},
        .onEnd =
            [&state](UpdateRetType outcome) {
                if (outcome != UpdateRetType::SUCCESSED) state.SkipWithError("the update failed");
                // Quits after a failure as well, since this is what lets `engine.run()` below
                // return.
                director().quit();
            },
    };
    for (auto _ : state) {
        const TempFolder target;
        OffscreenEngine engine({.packageFolder = site.package.path(), .writableFolder = target.path()});
        Restarts restarts;
        Updater updater({.server = site.web.url()}, restarts, listener);
        updater._checkUpdate();
        engine.run();
    }
}

// Wall time, because the processor time of this thread would leave out the waits for the server.
BENCHMARK(fetchWithBareCurl)->UseRealTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(fetchWithTheUpdater)->UseRealTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace launcher
