/*
 * Stands between the game and a local development server, and hides the timing of real sockets
 * from the game. A request goes through start, whose transfer blocks in poll until the answer is
 * there, unless its address is being held. The server asks answersOtherwise before its own routes,
 * on a thread other than the game's, so the replaced answers are shared under the mutex.
 */
#include "harness/Online.h"

#include <regex>
#include <stdexcept>

#include "devserver/People.h"
#include "devserver/Routes.h"
#include "game/social/SocialFlow.h"

namespace quintara {
namespace {

Result<std::string> waitFor(Transfer& transfer) {
    // There is no time limit: this blocks the calling thread until the transfer has a result, be
    // it an answer or a failure.
    for (;; std::this_thread::sleep_for(std::chrono::microseconds(100))) {
        if (auto result = transfer.poll()) return std::move(*result);
    }
}

class SteadyTransfer final : public Transfer {
public:
    SteadyTransfer(std::unique_ptr<Transfer> real, std::string url, const std::string& held)
        : real_(std::move(real)), url_(std::move(url)), held_(held) {}

    std::optional<Result<std::string>> poll() override {
        if (!held_.empty() && url_.find(held_) != std::string::npos) return std::nullopt;
        return waitFor(*real_);
    }

private:
    std::unique_ptr<Transfer> real_;
    std::string url_;
    // A reference, so that a change of `held` also reaches requests already under way; the
    // transfers must not outlive the Online they came from.
    const std::string& held_;
};

}  // namespace

Online::Online(GameDriver& game) : game_(game) {
    server_.http().set_pre_routing_handler([this](const auto& request, auto& response) {
        using enum httplib::Server::HandlerResponse;
        return answersOtherwise(request.path, response) ? Handled : Unhandled;
    });
    if (const auto started = server_.start(LoopbackServer::kAnyPort); !started) {
        throw std::runtime_error(started.error());
    }
    // The server takes any port, so its settings are read only after it has started.
    game_.settings = server_.settings();
    game_.network.through = this;
}

Online::~Online() {
    // The game goes first, since its open transfers refer to `held` and its requests come to this
    // object.
    game_.kill();
    game_.network.through = nullptr;
}

void Online::restore(const std::string& prefix) {
    const std::lock_guard lock(mutex_);
    replaced_.erase(prefix);
}

void Online::connectedEarlier() {
    game_.credentials.token = kDevelopmentToken;
    game_.setSaved("fb", SocialFlow::kTokenMarker);
    game_.setSaved("fbID", kPeople.front().id);
    game_.setSaved("fbName", kPeople.front().name());
}

void Online::answerLogin(const std::string& link) {
    game_.waitUntil([this] { return game_.webView.shown.size() > loginsAnswered_; });
    // Every page shown so far counts as answered, though only the latest is followed; the next
    // call thus waits for a new one.
    loginsAnswered_ = game_.webView.shown.size();
    const auto page = browse(game_.webView.shown.back());
    std::smatch found;
    if (!page || !std::regex_search(*page, found, std::regex("id=\"" + link + "\" href=\"([^\"]*)")) ||
        !browse(found[1])) {
        throw std::runtime_error("The login page's link \"" + link + "\" leads nowhere");
    }
}

void Online::settle() {
    game_.waitUntil([this] { return game_.stage().loader().isIdle(); });
}

std::vector<std::string> Online::requested(std::string_view text) const {
    std::vector<std::string> found;
    for (const HttpRequest& request : game_.network.requests) {
        // Requests to other hosts keep their full address.
        const std::string path =
            request.url.substr(request.url.starts_with(server_.address()) ? server_.address().size() : 0);
        if (path.find(text) != std::string::npos) found.push_back(path);
    }
    return found;
}

Result<std::string> Online::browse(const std::string& url) {
    return waitFor(*sockets_.start({url}));
}

std::unique_ptr<Transfer> Online::start(const HttpRequest& request) {
    return std::make_unique<SteadyTransfer>(sockets_.start(request), request.url, held);
}

void Online::replace(const std::string& prefix, int status, const std::string& body) {
    const std::lock_guard lock(mutex_);
    replaced_[prefix] = {status, body};
}

bool Online::answersOtherwise(const std::string& path, httplib::Response& response) {
    const std::lock_guard lock(mutex_);
    // In descending order "/a/b" comes before "/a", so the first match is also the longest.
    for (const auto& [prefix, reply] : replaced_) {
        if (!path.starts_with(prefix)) continue;
        std::tie(response.status, response.body) = reply;
        return true;
    }
    return false;
}

}  // namespace quintara
