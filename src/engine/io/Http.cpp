#include "engine/io/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <optional>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kBufferBytes = 256 << 10;
constexpr char kLibrary[] = "libcurl.so.4";

// Each call of the library that is used, by its name without the prefix.
#define WEB_LIBRARY_CALLS(CALL)                                                                   \
    CALL(easy_init)                                                                               \
    CALL(easy_cleanup)                                                                            \
    CALL(easy_setopt) CALL(easy_getinfo) CALL(easy_strerror) CALL(multi_init) CALL(multi_cleanup) \
        CALL(multi_add_handle) CALL(multi_remove_handle) CALL(multi_perform) CALL(multi_info_read) CALL(multi_poll)

/// The web library's calls that are used. The library, and the twenty or so that only it brings into the client (its
/// protocols', names' and logins' libraries), are not linked into the program, whose start they would make longer by
/// their loading and by every symbol that the graphics driver then looks up among them: they are loaded on a thread
/// of their own as the first `Http` is made, and a request made before they are there goes out as soon as they are.
struct Curl {
// A member's name, which cannot be parenthesised.
#define WEB_LIBRARY_FIELD(name) decltype(&curl_##name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
    WEB_LIBRARY_CALLS(WEB_LIBRARY_FIELD)
#undef WEB_LIBRARY_FIELD
    /// Why the library could not be had; then none of the calls is set.
    std::string failure;
};

Curl load() {
    Curl curl;
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        curl.failure = fmt::format("the web library could not be loaded: {}", dlerror());
        return curl;
    }
    bool found = true;
#define WEB_LIBRARY_BIND(name)                                                        \
    curl.name = reinterpret_cast<decltype(curl.name)>(dlsym(library, "curl_" #name)); \
    found = found && curl.name;
    WEB_LIBRARY_CALLS(WEB_LIBRARY_BIND)
#undef WEB_LIBRARY_BIND
    if (!found) curl = {.failure = fmt::format("the web library {} lacks a call that is needed", kLibrary)};
    // It stays loaded for the rest of the program.
    return curl;
}

/// Starts the loading on the first call; the library is there once the result is ready.
const std::shared_future<Curl>& library() {
    static const std::shared_future<Curl> loading = std::async(std::launch::async, load).share();
    return loading;
}

bool isLoaded() {
    return library().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const Curl& curl() {
    return library().get();
}

}  // namespace

struct Http::Transfer : Registration {
    struct Cleanup {
        void operator()(CURL* easy) const { curl().easy_cleanup(easy); }
    };

    std::string url;
    std::optional<std::string> form;
    /// Made once the library is there.
    std::unique_ptr<CURL, Cleanup> easy;
    HttpOptions options;
    HttpHandler onDone;
    HttpResponse response;
    int64_t received = 0;
    int64_t reported = 0;
    bool finished = false;

    static size_t write(char* data, size_t, size_t size, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        self.received += static_cast<int64_t>(size);
        if (self.ended || self.received > self.options.maxBytes) return 0;
        if (!self.options.sink) {
            self.response.body.append(data, size);
            return size;
        }
        bool taken = false;
        guarded([&] { taken = self.options.sink({data, size}); });
        return taken ? size : 0;
    }

    /// Hands the request to the library.
    void send(CURLM* multi) {
        const Curl& api = curl();
        easy.reset(api.easy_init());
        CURL* handle = easy.get();
        api.easy_setopt(handle, CURLOPT_URL, url.c_str());
        api.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        api.easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        api.easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        api.easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        api.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Abandons a name lookup that is under way instead of waiting for it.
        api.easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        api.easy_setopt(handle, CURLOPT_BUFFERSIZE, kBufferBytes);
        api.easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout * 1000));
        // A reply whose length is told and too long is refused before any of it is taken.
        api.easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
        api.easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::write);
        api.easy_setopt(handle, CURLOPT_WRITEDATA, this);
        api.easy_setopt(handle, CURLOPT_PRIVATE, this);
        if (form) api.easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, form->c_str());
        api.multi_add_handle(multi, handle);
    }

    void finish(CURLcode result) {
        long status = 0;
        curl().easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.completed = result == CURLE_OK;
        // A body past the limit, whether its length said so ahead or it ran over, fails as such and not as a write.
        const bool tooLong = result == CURLE_FILESIZE_EXCEEDED || received > options.maxBytes;
        if (!response.completed) {
            response.error = tooLong ? fmt::format("the reply is longer than {} bytes", options.maxBytes)
                                     : curl().easy_strerror(result);
        }
        finished = true;
    }

    void fail(const std::string& why) {
        response.error = why;
        finished = true;
    }

    void report() {
        if (!ended && received != reported && options.onProgress) guarded(options.onProgress, reported = received);
        if (ended || !finished) return;
        ended = true;
        guarded(onDone, response);
    }
};

Http::Http() {
    library();
}

Http::~Http() {
    for (const auto& transfer : transfers_) transfer->ended = true;
    dropFinished();
    if (multi_) curl().multi_cleanup(multi_);
}

Subscription Http::get(const std::string& url, HttpHandler onDone, HttpOptions options) {
    return start(url, nullptr, std::move(onDone), std::move(options));
}

Subscription Http::post(const std::string& url, const HttpForm& form, HttpHandler onDone, HttpOptions options) {
    const std::string fields = encodeForm(form);
    return start(url, &fields, std::move(onDone), std::move(options));
}

Subscription Http::start(const std::string& url, const std::string* form, HttpHandler onDone, HttpOptions options) {
    auto transfer = std::make_shared<Transfer>();
    transfer->url = url;
    if (form) transfer->form = *form;
    transfer->options = std::move(options);
    transfer->onDone = std::move(onDone);
    transfers_.push_back(transfer);
    if (isLoaded()) sendWaiting();
    return Subscription(transfer);
}

void Http::sendWaiting() {
    const Curl& api = curl();
    for (const auto& transfer : transfers_) {
        if (transfer->ended || transfer->easy || transfer->finished) continue;
        if (!api.failure.empty()) {
            transfer->fail(api.failure);
            continue;
        }
        if (!multi_) multi_ = api.multi_init();
        transfer->send(static_cast<CURLM*>(multi_));
    }
}

void Http::poll() {
    dropFinished();
    if (transfers_.empty() || !isLoaded()) return;
    sendWaiting();
    if (multi_) {
        const Curl& api = curl();
        int count = 0;
        api.multi_perform(multi_, &count);
        while (const CURLMsg* message = api.multi_info_read(multi_, &count)) {
            char* transfer = nullptr;
            api.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            reinterpret_cast<Transfer*>(transfer)->finish(message->data.result);
        }
    }
    // A handler may start or cancel requests.
    for (const auto& transfer : std::vector(transfers_)) transfer->report();
    dropFinished();
}

void Http::wait(double seconds) {
    const auto most = std::chrono::duration<double>(std::max(seconds, 0.0));
    if (!isLoaded()) {
        // The requests go out once the library is there: until then there is nothing else to wait on.
        if (library().wait_for(most) != std::future_status::ready) return;
        sendWaiting();
    }
    if (multi_) curl().multi_poll(multi_, nullptr, 0, static_cast<int>(std::ceil(most.count() * 1000)), nullptr);
}

void Http::dropFinished() {
    for (const auto& transfer : transfers_) {
        if (transfer->ended && transfer->easy) curl().multi_remove_handle(multi_, transfer->easy.get());
    }
    dropEnded(transfers_);
}

size_t Http::pendingCount() const {
    return std::ranges::count_if(transfers_, [](const auto& transfer) { return !transfer->ended; });
}

}  // namespace engine
