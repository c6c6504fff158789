#include "devserver/WebServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

#include "devserver/Server.h"

namespace devserver {

namespace {

/// Enough that a few connections that hold a worker until they time out leave others to serve the rest.
constexpr size_t kThreads = 16;
/// Our clients are on this machine and send a request at once. A peer that sends a byte now and then holds a worker
/// for no longer than this a byte.
constexpr auto kReadTimeout = std::chrono::milliseconds(500);
constexpr size_t kMaxBodyBytes = 64 * 1024;

struct Waiting {
    WebRequest request;
    std::promise<WebReply> reply;
};

WebReply unavailable() {
    return {"shutting down", "text/plain", 503};
}

}  // namespace

struct WebServer::Impl {
    httplib::Server http;
    std::future<void> listening;
    int port = 0;

    std::mutex mutex;
    std::vector<Waiting> waiting;
    bool closing = false;

    /// Runs on one of the HTTP threads.
    WebReply await(const httplib::Request& request) {
        std::unique_lock lock(mutex);
        if (closing) return unavailable();
        waiting.push_back({{request.method, request.path, {request.params.begin(), request.params.end()}}});
        auto reply = waiting.back().reply.get_future();
        lock.unlock();
        return reply.get();
    }
};

WebServer::WebServer(uint16_t port, const std::filesystem::path& updateFolder) : impl_(std::make_unique<Impl>()) {
    httplib::Server& http = impl_->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http.set_keep_alive_max_count(1);  // an idle connection would hold up the shutdown
    http.set_tcp_nodelay(true);
    http.set_read_timeout(kReadTimeout);
    http.set_payload_max_length(kMaxBodyBytes);
    // The default options share the port with whoever else has it.
    http.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (!updateFolder.empty() && !http.set_mount_point(kUpdatePath, updateFolder)) {
        throw std::runtime_error(fmt::format("the update folder {} does not exist", updateFolder.string()));
    }
    const auto forward = [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
        const WebReply reply = impl->await(request);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    http.Get(".*", forward).Post(".*", forward);

    impl_->port = port == 0 ? http.bind_to_any_port(kHost) : http.bind_to_port(kHost, port) ? port : -1;
    if (impl_->port < 0) throw std::runtime_error(fmt::format("cannot listen on the web port {}: in use?", port));
    impl_->listening = std::async(std::launch::async, [&http] { http.listen_after_bind(); });
}

WebServer::~WebServer() {
    {
        const std::scoped_lock lock(impl_->mutex);
        impl_->closing = true;
    }
    poll([](const WebRequest&) { return unavailable(); });
    // `stop` does nothing to a server whose thread has not got going yet.
    while (!impl_->http.is_running() &&
           impl_->listening.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
    impl_->http.stop();
    impl_->listening.wait();
}

uint16_t WebServer::port() const {
    return static_cast<uint16_t>(impl_->port);
}

bool WebServer::poll(const std::function<WebReply(const WebRequest&)>& serve) {
    std::vector<Waiting> waiting;
    {
        const std::scoped_lock lock(impl_->mutex);
        waiting.swap(impl_->waiting);
    }
    for (auto& [request, reply] : waiting) reply.set_value(serve(request));
    return !waiting.empty();
}

}  // namespace devserver
