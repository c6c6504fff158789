#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace engine {

/// A real web server on a free port. The handler gets every request, on one of the server's threads.
class LoopbackWeb {
public:
    explicit LoopbackWeb(const httplib::Server::Handler& handler) {
        server_.Get(".*", handler).Post(".*", handler);
        server_.set_tcp_nodelay(true);
        server_.set_keep_alive_max_count(1);  // an idle connection would hold up the shutdown
        url_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1")) + "/";
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackWeb() { server_.stop(); }

    /// Ends in a slash.
    const std::string& url() const { return url_; }

private:
    httplib::Server server_;
    std::string url_;
    std::jthread thread_;
};

/// Nothing listens here.
inline constexpr char kClosedUrl[] = "http://127.0.0.1:1/";

// Ways for a reply to go wrong.

inline void replyCutOff(httplib::Response& response) {
    response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
    });
}

inline void replyEndlessly(httplib::Response& response) {
    response.set_chunked_content_provider("text/plain",
                                          [piece = std::string(4096, 'x')](size_t, httplib::DataSink& sink) {
                                              return sink.write(piece.data(), piece.size());
                                          });
}

/// Sends nothing for as long as the client cares to wait.
inline void replyNever(httplib::Response& response) {
    response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return sink.is_writable();
    });
}

}  // namespace engine
