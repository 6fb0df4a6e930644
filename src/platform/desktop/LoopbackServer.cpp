#include "platform/desktop/LoopbackServer.h"

namespace quintara {
namespace {

constexpr const char* kHost = "127.0.0.1";

// The library's own choice would let another process listen on the same port.
void setSocketOptions(socket_t socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

Result<> LoopbackServer::start(int port) {
    server_.set_socket_options(setSocketOptions).set_tcp_nodelay(true);
    server_.set_keep_alive_max_count(1).set_keep_alive_timeout(1);
    port_ = port == kAnyPort                    ? server_.bind_to_any_port(kHost)
            : server_.bind_to_port(kHost, port) ? port
                                                : -1;
    if (port_ < 0) return Failure{"Cannot listen on port " + std::to_string(port) + " of " + kHost};

    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    // A stop that came before the thread runs would be missed.
    while (!server_.is_running()) std::this_thread::yield();
    listening_ = true;
    return {};
}

void LoopbackServer::stop() {
    if (std::exchange(listening_, false)) server_.stop();
}

}  // namespace quintara
