#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Current.h"
#include "engine/base/Subscription.h"

namespace engine {

struct HttpResponse {
    /// Whether a whole reply arrived, of whatever status.
    bool completed = false;
    int status = 0;
    std::string body;
    /// Why it did not complete.
    std::string error;

    bool ok() const { return completed && status == 200; }
};

struct HttpOptions {
    /// For the whole request, in seconds.
    double timeout = 30;
    /// A longer body fails the request.
    int64_t maxBytes = 4 << 20;
    /// Gets the number of bytes received so far.
    std::function<void(int64_t)> onProgress;
    /// Takes the body piece by piece in place of the response. Answering false fails the request.
    std::function<bool(std::string_view)> sink;
};

using HttpForm = std::vector<std::pair<std::string, std::string>>;
using HttpHandler = std::function<void(const HttpResponse&)>;

/// Web requests that never block a frame. Handlers run from poll; ending the subscription cancels the request.
class Http : public Current<Http> {
public:
    Http();
    ~Http();

    Subscription get(const std::string& url, HttpHandler onDone, HttpOptions options = {});
    /// Names and values are percent-encoded here.
    Subscription post(const std::string& url, const HttpForm& form, HttpHandler onDone, HttpOptions options = {});

    void poll();
    /// Sleeps until a request has something to do, or for `seconds` at most.
    void wait(double seconds);
    size_t pendingCount() const;

private:
    struct Transfer;

    Subscription start(const std::string& url, const std::string* form, HttpHandler onDone, HttpOptions options);
    /// Sends the requests made before the web library was there.
    void sendWaiting();
    void dropFinished();

    /// Made with the first request sent.
    void* multi_ = nullptr;
    std::vector<std::shared_ptr<Transfer>> transfers_;
};

inline Http& http() {
    return Http::current();
}

/// Leaves letters, digits and "-._~" as they are.
std::string percentEncode(std::string_view text);
/// The body of a form as a browser posts it: "name=value&name=value", each part percent-encoded.
std::string encodeForm(const HttpForm& form);

}  // namespace engine
