/*
 * Talks to the social network's graph over HTTP and JSON, and hands results back as work to be
 * polled. A login runs in stages: a local listener waits while the browser shows the login page,
 * the code that comes back is exchanged for a token, and `start` checks that token by asking who
 * it belongs to. Only a check that succeeds changes `token_`, which later requests then carry. The
 * work of a login or a start refers to the client, so it may only be polled while the client
 * lives.
 */
#include "platform/desktop/GraphClient.h"

#include <nlohmann/json.hpp>

#include "platform/Url.h"
#include "platform/desktop/LoginListener.h"

namespace quintara {
namespace {
using nlohmann::json;

/// The work that `next` makes of the value of `first`; a failure of either is the failure of the whole.
template <class T, class Next>
Pending<T> then(Pending<std::string> first, Next next) {
    // An empty `second` means that the first stage is still running. `value` is a copy, so `first`
    // can be dropped at once, which frees its transfer or stops its listener before `next` runs.
    // The new work is polled in the same call.
    return [first = std::move(first), next, second = Pending<T>()]() mutable -> std::optional<Result<T>> {
        if (!second) {
            const auto value = first();
            if (!value) return std::nullopt;
            first = nullptr;
            if (!*value) return value->failure();
            second = next(**value);
        }
        return second();
    };
}

/// Encoding leaves dots alone, and an id of nothing else would lead the request, token and all, to another
/// path.
bool isPathSegment(const std::string& userId) {
    // An empty id is refused as well: neither "" nor ".." has a character other than a dot, while
    // "a.b" passes.
    return userId.find_first_not_of('.') != std::string::npos;
}

}  // namespace

GraphClient::GraphClient(const BuildSettings& settings, const Device& device, Network& network,
                         WebView& webView)
    : settings_(settings), device_(device), network_(network), webView_(webView) {}

GraphClient::~GraphClient() = default;

template <class T>
Pending<T> GraphClient::call(HttpRequest request, std::function<T(const json&)> read) {
    request.url.insert(0, settings_.socialGraph);
    // Shared, because a `Pending` is a `std::function` and needs a callable that can be copied.
    const std::shared_ptr<Transfer> transfer = network_.start(request);
    return then<T>([transfer] { return transfer->poll(); },
                   [read = std::move(read)](const std::string& body) {
                       try {
                           // `read` runs inside the `try` too, so a missing field or one of the
                           // wrong type becomes a failure like broken JSON.
                           return finished<T>(read(json::parse(body)));
                       } catch (const json::exception&) {
                           // The exception's own text quotes the answer, which may hold a token.
                           return finished<T>(Failure{"The social network's answer cannot be read"});
                       }
                   });
}

template <class T>
Pending<T> GraphClient::askAbout(const std::string& userId, const char* edge,
                                 std::function<T(const json&)> read) {
    if (!isPathSegment(userId)) return finished<T>(Failure{"Not a user id"});
    return call<T>({.url = "/" + percentEncoded(userId) + edge, .bearerToken = token_}, std::move(read));
}

Pending<SocialSession> GraphClient::start(const std::string& token) {
    const std::string tried = token.empty() ? token_ : token;
    if (tried.empty()) return finished<SocialSession>(Failure{"Nobody is logged in"});

    return call<SocialSession>({.url = "/me?fields=id,first_name,last_name", .bearerToken = tried},
                               [this, tried](const json& user) {
                                   SocialSession session{tried, user.at("id"), user.value("first_name", ""),
                                                         user.value("last_name", "")};
                                   token_ = tried;
                                   return session;
                               });
}

Pending<SocialSession> GraphClient::logIn(const std::string& permissions) {
    LoginListener& listener = *listeners_.emplace_back(std::make_unique<LoginListener>());
    if (const auto started = listener.start(); !started) return finished<SocialSession>(started.failure());
    // From here the listener is stopped on every way out, also when the page cannot be shown.
    Pending<std::string> code = awaitCode(listener);

    const std::string redirectUri = listener.redirectUri();
    // The login page gets only the hash of the proof. The proof itself goes out with the code in
    // `redeem`, so the code alone does not yield a token.
    const std::string proof = randomSecret();
    const auto shown = webView_.show(settings_.socialLoginDialog + "?" +
                                     formEncoded({{"client_id", settings_.socialAppId},
                                                  {"redirect_uri", redirectUri},
                                                  {"response_type", "code"},
                                                  {"scope", permissions},
                                                  {"state", listener.state()},
                                                  {"code_challenge", challengeFor(proof)},
                                                  {"code_challenge_method", "S256"}}));
    if (!shown) return finished<SocialSession>(shown.failure());

    auto token = then<std::string>(std::move(code), [this, redirectUri, proof](const std::string& granted) {
        return redeem(granted, redirectUri, proof);
    });
    return then<SocialSession>(std::move(token), [this](const std::string& fresh) { return start(fresh); });
}

Pending<std::string> GraphClient::awaitCode(LoginListener& listener) const {
    // This pointer does not own the listener: its deleter calls `stop` once the last copy of the
    // work is gone, whether it ended or was given up. `listeners_` keeps the listener itself.
    const std::shared_ptr<LoginListener> listening(&listener, std::mem_fn(&LoginListener::stop));
    const std::int64_t deadline = device_.wallClockMs() + kLoginPatience.count();
    return [this, listening, deadline] {
        auto code = listening->code();
        // The code is asked for first, so one that has arrived still counts when the deadline has
        // passed.
        if (!code && device_.wallClockMs() >= deadline) code = Failure{"The login was abandoned"};
        return code;
    };
}

Pending<std::string> GraphClient::redeem(const std::string& code, const std::string& redirectUri,
                                         const std::string& proof) {
    const std::string form = formEncoded({{"grant_type", "authorization_code"},
                                          {"client_id", settings_.socialAppId},
                                          {"redirect_uri", redirectUri},
                                          {"code", code},
                                          {"code_verifier", proof}});
    return call<std::string>({"/oauth/access_token", form},
                             [](const json& answer) { return answer.at("access_token").get<std::string>(); });
}

Pending<std::string> GraphClient::pictureUrl(const std::string& userId) {
    return askAbout<std::string>(userId, "/picture?redirect=false", [](const json& answer) {
        return answer.at("data").at("url").get<std::string>();
    });
}

Pending<std::vector<std::string>> GraphClient::friendIds(const std::string& userId) {
    using Ids = std::vector<std::string>;
    return askAbout<Ids>(userId, "/friends", [](const json& answer) {
        Ids ids;
        // One entry without an id fails the whole list, through the `catch` in `call`; no entries
        // give an empty list.
        for (const json& entry : answer.at("data")) ids.push_back(entry.at("id"));
        return ids;
    });
}

Pending<> GraphClient::postToFeed(const std::string& link, const std::string& message) {
    // The content of the answer is ignored, but it must still parse as JSON for the post to count
    // as done.
    return call<std::monostate>({"/me/feed", formEncoded({{"link", link}, {"message", message}}), token_},
                                [](const json& /*post*/) { return std::monostate(); });
}

}  // namespace quintara
