#pragma once

#include <chrono>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/Network.h"
#include "platform/Social.h"
#include "platform/WebView.h"

namespace quintara {

class LoginListener;

/// The social network over plain HTTP: graph requests answered in JSON, and the OAuth login of a native
/// application (RFC 8252: an authorisation code with a proof key, sent to the loopback address), which needs
/// no secret in the build. It outlives the work that it hands out.
class GraphClient final : public Social {
public:
    /// A login that is left unanswered for this long has been abandoned.
    static constexpr std::chrono::milliseconds kLoginPatience = std::chrono::minutes(5);

    GraphClient(const BuildSettings& settings, const Device& device, Network& network, WebView& webView);
    ~GraphClient() override;

    Pending<SocialSession> start(const std::string& token) override;
    Pending<SocialSession> logIn(const std::string& permissions) override;
    Pending<std::string> pictureUrl(const std::string& userId) override;
    Pending<std::vector<std::string>> friendIds(const std::string& userId) override;
    Pending<> postToFeed(const std::string& link, const std::string& message) override;

private:
    /// Sends a request whose `url` is a graph path, and has `read` take the value out of the answer.
    template <class T>
    Pending<T> call(HttpRequest request, std::function<T(const nlohmann::json&)> read);
    /// The same for a path below a user's, in the session that is kept.
    template <class T>
    Pending<T> askAbout(const std::string& userId, const char* edge,
                        std::function<T(const nlohmann::json&)> read);
    Pending<std::string> awaitCode(LoginListener& listener) const;
    Pending<std::string> redeem(const std::string& code, const std::string& redirectUri,
                                const std::string& proof);

    const BuildSettings& settings_;
    const Device& device_;
    Network& network_;
    WebView& webView_;
    std::string token_;
    /// A listener is stopped when its login ends but freed only with the client, since that can mean
    /// waiting for a browser to hang up.
    std::vector<std::unique_ptr<LoginListener>> listeners_;
};

}  // namespace quintara
