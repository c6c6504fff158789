#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "wire/Frame.h"

namespace game {

/// Fills a message from protobuf's text format, and throws when the text does not fit it.
void parseFields(const std::string& fields, google::protobuf::Message& message);

template <class Message>
Message messageOf(const std::string& fields) {
    Message message;
    parseFields(fields, message);
    return message;
}

/// The frame of a message given in text format.
std::string frameOf(MsgId id, const std::string& fields);

/// A server on a loopback port that says only what the test tells it to. The frame loop drives it.
class ScriptedPeer {
public:
    ScriptedPeer();
    ~ScriptedPeer();

    int port() const { return port_; }
    /// Connections are refused between these two.
    void stopListening();
    void startListening();
    size_t openLinks() const { return links_.size(); }
    void closeLinks();

    /// From now on every such request gets an answer with these fields.
    void answer(MsgId request, std::string fields) { script_[request] = std::move(fields); }
    void ignore(MsgId request) { script_.erase(request); }
    void ignoreAll() { script_.clear(); }

    /// These write to the newest connection.
    void push(MsgId id, const std::string& fields) { write(frameOf(id, fields)); }
    void write(std::string_view bytes);

    /// What has arrived since the last call, each as "TASK_REQ MsgType: 1 TaskID: 0".
    std::vector<std::string> takeRequests();

private:
    struct Link {
        int socket;
        FrameReader reader;
    };

    void poll();
    /// False once the client has closed the link.
    bool serve(Link& link);

    int listener_ = -1;
    int port_ = 0;
    std::list<Link> links_;
    std::map<MsgId, std::string> script_;
    std::vector<std::string> requests_;
    engine::Subscription poll_;
};

}  // namespace game
