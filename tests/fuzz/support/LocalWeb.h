#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Current.h"
#include "engine/io/Http.h"

namespace fuzz {

/// How the server answers one web request.
struct WebReply {
    int status = 200;
    std::string body;
    /// The body reaches the client in pieces of this size; 0 for one piece.
    size_t pieceSize = 0;
    /// The connection breaks after the body, before the reply is whole.
    bool cutOff = false;
};

/// A web request that the client has made and that has not been answered yet.
struct WebRequest {
    std::string url;
    /// Encoded, as it would go on the wire; nothing for a GET.
    std::optional<std::string> form;
};

/// The far end of every web request made while this exists, in the same process and with no socket. The replies
/// reach the client's handlers from `engine::Http::poll`, with the limits and the piecewise delivery of the real one.
class LocalWeb : public engine::Current<LocalWeb> {
public:
    struct Pending;

    /// The requests that await an answer, oldest first.
    std::vector<WebRequest> waiting() const;
    /// Answers the oldest request that awaits one. False when there is none.
    bool answerNext(WebReply reply);
    size_t requestCount() const { return requestCount_; }

    /// For the stand-in of the engine's web client.
    void add(std::weak_ptr<Pending> pending);

private:
    std::vector<std::weak_ptr<Pending>> pending_;
    size_t requestCount_ = 0;
};

}  // namespace fuzz
