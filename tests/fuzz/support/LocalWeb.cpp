/*
 * Answers the client's web requests from memory, in two steps. Starting a request puts it in the
 * client's own list and, by weak pointer, in the local web's list. Answering stores a reply on the
 * oldest open request and calls no handler; the next poll of the client delivers it. A request
 * counts as open until it has ended or holds a reply, and both sides read that state from the same
 * shared object.
 */
#include "LocalWeb.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace fuzz {

using namespace engine;

// The half of a transfer that the local web can see. A reply that is set means answered, though
// perhaps not yet delivered.
struct LocalWeb::Pending : Registration {
    WebRequest request;
    HttpOptions options;
    HttpHandler onDone;
    std::optional<WebReply> reply;
};

std::vector<WebRequest> LocalWeb::waiting() const {
    std::vector<WebRequest> requests;
    for (const auto& weak : pending_) {
        const auto pending = weak.lock();
        if (pending && !pending->ended && !pending->reply) requests.push_back(pending->request);
    }
    return requests;
}

bool LocalWeb::answerNext(WebReply reply) {
    for (const auto& weak : pending_) {
        const auto pending = weak.lock();
        if (!pending || pending->ended || pending->reply) continue;
        pending->reply = std::move(reply);
        return true;
    }
    return false;
}

void LocalWeb::add(std::weak_ptr<Pending> pending) {
    ++requestCount_;
    // Clears out requests that the client has let go, so the list does not grow with every
    // request. The count above still includes them.
    std::erase_if(pending_, [](const auto& weak) { return weak.expired(); });
    pending_.push_back(std::move(pending));
}

}  // namespace fuzz

// The client's web requests, answered by the local web server. This file stands in for the engine's own at link time.
namespace engine {

struct Http::Transfer : fuzz::LocalWeb::Pending {
    /// What the real transfer does with a piece of the body: false fails the request.
    bool take(std::string_view piece, int64_t& received, HttpResponse& response) {
        // Counted before the limit is checked, so that the caller can tell from the total that the
        // limit was the cause. With a limit of 10 and pieces of 7, the second piece brings the
        // total to 14 and fails, and the body keeps the first 7 bytes.
        received += static_cast<int64_t>(piece.size());
        if (ended || received > options.maxBytes) return false;
        if (!options.sink) {
            response.body.append(piece);
            return true;
        }
        // Stays false if the sink does not get as far as returning a result, which then fails the
        // request.
        bool taken = false;
        guarded([&] { taken = options.sink(piece); });
        return taken;
    }

    void deliver() {
        HttpResponse response;
        response.status = reply->status;
        int64_t received = 0;
        bool whole = !reply->cutOff;
        // A size of 0 means the whole body at once. A body of 10 bytes with size 7 arrives as 7
        // and then 3.
        const size_t pieceSize = reply->pieceSize ? reply->pieceSize : std::max<size_t>(reply->body.size(), 1);
        for (size_t at = 0; whole && at < reply->body.size(); at += pieceSize) {
            whole = take(std::string_view(reply->body).substr(at, pieceSize), received, response);
        }
        // Progress is reported once, with the total, and not for each piece.
        if (received > 0 && options.onProgress) guarded(options.onProgress, received);
        // The sink or the progress handler may have ended the request, and then the final handler
        // must not run.
        if (ended) return;
        response.completed = whole;
        if (!whole) {
            response.error = received > options.maxBytes
                                 ? fmt::format("the reply is longer than {} bytes", options.maxBytes)
                                 : "Failure when receiving data from the peer";
        }
        // Set before the handler runs, so that a poll or a pending count made from inside it no
        // longer sees this request as open.
        ended = true;
        guarded(onDone, response);
    }
};

Http::Http() : multi_(nullptr) {
    static_cast<void>(multi_);  // no transfers of the system here
}

// Marks the transfers as ended, so that the local web passes over any that something else still
// keeps alive.
Http::~Http() {
    for (const auto& transfer : transfers_) transfer->ended = true;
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
    transfer->request = {url, form ? std::optional(*form) : std::nullopt};
    transfer->options = std::move(options);
    transfer->onDone = std::move(onDone);
    // Must come before the transfer is moved into the list below. With no local web the request is
    // still started, but no reply will reach it.
    if (fuzz::LocalWeb::exists()) fuzz::LocalWeb::current().add(transfer);
    return Subscription(transfers_.emplace_back(std::move(transfer)));
}

void Http::poll() {
    dropFinished();
    // A handler may start or cancel requests.
    for (const auto& transfer : std::vector(transfers_)) {
        // The loop runs over a copy, so a request started by a handler waits for the next poll.
        // The check for ended skips one that an earlier handler cancelled.
        if (!transfer->ended && transfer->reply) transfer->deliver();
    }
    dropFinished();
}

void Http::wait(double) {}

void Http::dropFinished() {
    dropEnded(transfers_);
}

// A request whose reply is stored but not yet delivered still counts.
size_t Http::pendingCount() const {
    return std::ranges::count_if(transfers_, [](const auto& transfer) { return !transfer->ended; });
}

}  // namespace engine
