#pragma once

#include <httplib.h>

#include <string>
#include <thread>

#include "platform/Result.h"

namespace quintara {

/// Runs an HTTP server that only this machine can reach, on threads of its own. The server has its routes
/// before `start`, and outlives this object.
class LoopbackServer {
public:
    static constexpr int kAnyPort = 0;

    explicit LoopbackServer(httplib::Server& server) : server_(server) {}
    /// Stops, and waits for the connections that are still open: a second at most for an idle one.
    ~LoopbackServer() { stop(); }

    Result<> start(int port = kAnyPort);
    /// Closes the port without waiting.
    void stop();

    /// Such as "http://127.0.0.1:8471".
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server& server_;
    int port_ = 0;
    bool listening_ = false;
    std::jthread thread_;
};

}  // namespace quintara
