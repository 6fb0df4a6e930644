#pragma once

#include <map>
#include <mutex>

#include "devserver/DevServer.h"
#include "harness/GameDriver.h"
#include "platform/desktop/CurlNetwork.h"

namespace quintara {

/// Puts a game that is not yet started online, with a development server of its own. Requests go over real
/// sockets, yet each is answered in the frame after it was made, so that a run is the same every time.
/// The game ends with this object.
class Online final : private Network {
public:
    explicit Online(GameDriver& game);
    ~Online() override;

    /// While this is not empty, requests whose address contains it stay unanswered.
    std::string held;

    /// These make the server answer otherwise for the paths that begin with `prefix`; the longest one counts.
    void answer(const std::string& prefix, const std::string& body) { replace(prefix, kOk, body); }
    void fail(const std::string& prefix) { replace(prefix, kUnavailable, ""); }
    void restore(const std::string& prefix);
    /// Tells the game that there is no newer content.
    void withoutUpdate() { answer("/mirt/api/check_update.php", "false"); }

    /// Saves the player as one who connected in an earlier run.
    void connectedEarlier();
    /// Waits for the next login page and follows its link, as a browser would: "accept" or "refuse".
    void answerLogin(const std::string& link);
    /// Runs frames until no answer is awaited.
    void settle();

    /// Path and query of the requests so far that contain `text`.
    std::vector<std::string> requested(std::string_view text) const;
    /// Loads an address from outside the game.
    Result<std::string> browse(const std::string& url);

private:
    static constexpr int kOk = 200;
    static constexpr int kUnavailable = 503;

    std::unique_ptr<Transfer> start(const HttpRequest& request) override;
    void replace(const std::string& prefix, int status, const std::string& body);
    bool answersOtherwise(const std::string& path, httplib::Response& response);

    GameDriver& game_;
    std::size_t loginsAnswered_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::pair<int, std::string>, std::greater<>> replaced_;  ///< Longer prefixes first.
    DevServer server_{TestPackage::root()};
    CurlNetwork sockets_;
};

}  // namespace quintara
