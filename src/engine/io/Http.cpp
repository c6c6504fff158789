#include "engine/io/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kBufferBytes = 256 << 10;

}  // namespace

struct Http::Transfer : Registration {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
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

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.completed = result == CURLE_OK;
        // A body past the limit, whether its length said so ahead or it ran over, fails as such and not as a write.
        const bool tooLong = result == CURLE_FILESIZE_EXCEEDED || received > options.maxBytes;
        if (!response.completed) {
            response.error = tooLong ? fmt::format("the reply is longer than {} bytes", options.maxBytes)
                                     : curl_easy_strerror(result);
        }
        finished = true;
    }

    void report() {
        if (!ended && received != reported && options.onProgress) guarded(options.onProgress, reported = received);
        if (ended || !finished) return;
        ended = true;
        guarded(onDone, response);
    }
};

Http::Http() : multi_(curl_multi_init()) {}

Http::~Http() {
    for (const auto& transfer : transfers_) transfer->ended = true;
    dropFinished();
    curl_multi_cleanup(multi_);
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
    CURL* easy = transfer->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Abandons a name lookup that is under way instead of waiting for it.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferBytes);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout * 1000));
    // A reply whose length is told and too long is refused before any of it is taken.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form->c_str());
    transfer->options = std::move(options);
    transfer->onDone = std::move(onDone);
    curl_multi_add_handle(multi_, easy);
    return Subscription(transfers_.emplace_back(std::move(transfer)));
}

void Http::poll() {
    dropFinished();
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        reinterpret_cast<Transfer*>(transfer)->finish(message->data.result);
    }
    // A handler may start or cancel requests.
    for (const auto& transfer : std::vector(transfers_)) transfer->report();
    dropFinished();
}

void Http::wait(double seconds) {
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000)), nullptr);
}

void Http::dropFinished() {
    for (const auto& transfer : transfers_) {
        if (transfer->ended) curl_multi_remove_handle(multi_, transfer->easy.get());
    }
    dropEnded(transfers_);
}

size_t Http::pendingCount() const {
    return std::ranges::count_if(transfers_, [](const auto& transfer) { return !transfer->ended; });
}

}  // namespace engine
