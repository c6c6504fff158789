#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Current.h"
#include "wire/Frame.h"

namespace fuzz {

/// One connection that the client opened, as the server holds it.
struct LocalLink {
    std::string host;
    uint16_t port = 0;
    /// What the client has still to receive.
    std::string toClient;
    game::FrameReader fromClient;
    /// What the client has received, cut as the client cuts it, and how many whole frames that made.
    game::FrameReader received;
    size_t wholeFramesReceived = 0;
    /// The server has closed it: the client gets what is left and then the close.
    bool closedByServer = false;
    bool shutByClient = false;
};

/// The far end of every TCP connection that the client opens while this exists, in the same process and with no
/// socket: what `engine::TcpSocket` sends lands here, and what is queued here is what it receives.
class LocalServer : public engine::Current<LocalServer> {
public:
    /// From now on every such request gets the answer of the next id, with these fields in text format.
    void answer(game::MsgId request, std::string fields) { script_[request] = std::move(fields); }
    void ignoreAll() { script_.clear(); }

    std::shared_ptr<LocalLink> open(std::string host, uint16_t port);
    /// Answers whatever whole requests the client has sent on the link.
    void serve(LocalLink& link);

    /// The newest connection, or null.
    LocalLink* newest() const { return links_.empty() ? nullptr : links_.back().get(); }
    size_t requestCount() const { return requestCount_; }

private:
    std::map<game::MsgId, std::string> script_;
    std::vector<std::shared_ptr<LocalLink>> links_;
    size_t requestCount_ = 0;
};

/// The frame of a message given in text format. Throws when the text does not fit the message.
std::string frameOf(game::MsgId id, const std::string& fields);

}  // namespace fuzz
