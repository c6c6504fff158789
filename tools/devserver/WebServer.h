#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "devserver/Web.h"

namespace devserver {

/// The HTTP side. Its own threads serve the update folder; every other request waits for `poll`.
class WebServer {
public:
    /// Port 0 takes any free one. Throws `std::runtime_error` when the port is in use or the folder is absent.
    WebServer(uint16_t port, const std::filesystem::path& updateFolder);
    ~WebServer();

    uint16_t port() const;

    /// Answers the requests that are waiting; false if there were none.
    bool poll(const std::function<WebReply(const WebRequest&)>& serve);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
