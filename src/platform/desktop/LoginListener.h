#pragma once

#include <mutex>
#include <optional>

#include "platform/desktop/LoopbackServer.h"
#include "platform/desktop/Secrets.h"

namespace quintara {

/// Where the browser comes back to at the end of one login. Any page or program on the machine can call
/// it, so it takes only an answer that carries its own random `state`, and only the first.
class LoginListener {
public:
    Result<> start();
    void stop() { loopback_.stop(); }

    std::string redirectUri() const;
    const std::string& state() const { return state_; }

    /// Nothing until the browser has come back; then the authorisation code, or the refusal.
    std::optional<Result<std::string>> code();

private:
    void onReturn(const httplib::Request& request, httplib::Response& response);

    const std::string state_ = randomSecret();
    std::mutex mutex_;
    std::optional<Result<std::string>> code_;
    httplib::Server server_;
    LoopbackServer loopback_{server_};
};

}  // namespace quintara
