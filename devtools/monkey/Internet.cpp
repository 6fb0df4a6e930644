/*
 * Plays the internet for the game inside its own process: the development server's routes answer
 * in memory, and chance makes the connection slow, broken or garbled. In start a request gets its
 * whole answer at once, which may be turned into a failure or spoiled, and is then held back for a
 * number of polls. How often each mishap strikes is set by change, which the constructor calls so
 * that the first request finds a choice made.
 */
#include "monkey/Internet.h"

#include <fmt/core.h>

#include "devserver/Routes.h"

namespace quintara {
namespace {

constexpr std::string_view kAddress = "http://quintara.test";
constexpr int kMostPollsLate = 300;
constexpr double kShareOfLoginsAccepted = 0.7;

constexpr const char* kDigits = "0123456789";
// Among these are the limits of a 32-bit int, a number too long for 64 bits, and texts that hold
// no digits at all.
constexpr std::array kOddNumbers{"",      "0",   "1",          "7",           "-1",
                                 "-500",  "141", "2147483647", "-2147483648", "99999999999999999999",
                                 "1e308", "NaN"};

/// Has its answer ready, and holds it back for so many polls.
class Delayed final : public Transfer {
public:
    Delayed(Result<std::string> answer, int polls) : answer_(std::move(answer)), polls_(polls) {}

    std::optional<Result<std::string>> poll() override {
        // With 2 polls to go, the first two find nothing and the third gets the answer. It is
        // moved out, so it can be collected only once.
        if (polls_-- > 0) return std::nullopt;
        return std::move(answer_);
    }

private:
    Result<std::string> answer_;
    int polls_;
};

}  // namespace

/// Handles a request in memory, on the caller's thread.
class Internet::Server final : public httplib::Server {
public:
    explicit Server(const Files& package) {
        // Ahead of the development server's own route, which prints every post.
        Post("/social/graph/me/feed",
             [](const httplib::Request&, httplib::Response& response) { response.body = "{}"; });
        serveAll(*this, package);
    }

    Result<std::string> answer(const HttpRequest& request) {
        if (!request.url.starts_with(kAddress)) return Failure{"There is no such host"};
        const std::string form = request.formBody.value_or("");
        // What follows the address becomes the target in the request line, and a form, even an
        // empty one, makes the request a POST.
        const std::string sent = fmt::format(
            "{} {} HTTP/1.1\r\nHost: {}\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
            request.formBody ? "POST" : "GET", request.url.substr(kAddress.size()),
            kAddress.substr(kAddress.rfind('/') + 1), request.bearerToken, form.size(), form);

        httplib::detail::BufferStream stream;
        stream.write(sent.data(), sent.size());
        bool closed = false;
        process_request(stream, true, closed, nullptr);

        constexpr std::string_view kEndOfHead = "\r\n\r\n";
        // The stream appends what is written to the same buffer it reads from, so the response
        // begins where the request ends.
        const auto received = std::string_view(stream.get_buffer()).substr(sent.size());
        // Any status in the 200s passes; for the others the body is dropped and only a failure is
        // left.
        if (!received.starts_with("HTTP/1.1 2")) return Failure{"The request was refused"};
        return std::string(received.substr(received.find(kEndOfHead) + kEndOfHead.size()));
    }
};

Internet::Internet(GameDriver& game, Dice& dice, Tally& tally)
    : game_(game), dice_(dice), tally_(tally), server_(std::make_unique<Server>(game.package)) {
    game.settings = settingsForServerAt(std::string(kAddress));
    game.network.through = this;
    change();
}

// Defined here, where Server is a complete type, because the owning pointer has to delete it.
Internet::~Internet() = default;

void Internet::change() {
    quality_ = dice_.oneOf<Quality>({{},
                                     {.late = 0.02},
                                     {.late = 1},
                                     {.failed = 1},
                                     {.late = 0.5, .failed = 0.3},
                                     {.hostile = 0.05},
                                     {.hostile = 0.3},
                                     {.late = 0.2, .hostile = 0.5}});
}

std::unique_ptr<Transfer> Internet::start(const HttpRequest& request) {
    tally_.count("requests");
    const int polls = befalls(quality_.late, "late answers") ? dice_.upTo(kMostPollsLate) : 0;
    Result<std::string> answer = befalls(quality_.failed, "failed answers") ? Failure{"The connection broke"}
                                                                            : server_->answer(request);
    if (answer) {
        std::string sound = *answer;
        if (befalls(quality_.hostile, "hostile answers")) answer = spoil(sound);
        // Stored only after the spoiling, so that a stale answer comes from an earlier request and
        // not from this one.
        lastBody_ = std::move(sound);
    }
    return std::make_unique<Delayed>(std::move(answer), polls);
}

Pending<SocialSession> Internet::logIn(const std::string& /*permissions*/) {
    // Outcome and delay are both thrown for at the call; the polls afterwards only count down.
    const Pending<SocialSession> outcome = dice_.chance(kShareOfLoginsAccepted)
                                               ? start(kDevelopmentToken)
                                               : finished<SocialSession>(Failure{"The login was refused"});
    return [outcome, polls = dice_.upTo(kMostPollsLate)]() mutable {
        return polls-- > 0 ? std::nullopt : outcome();
    };
}

bool Internet::befalls(double share, std::string_view name) {
    if (!dice_.chance(share)) return false;
    tally_.count(name);
    return true;
}

std::string Internet::spoil(std::string body) {
    const auto somewhere = [&] { return dice_.index(body.size() + 1); };
    // Three of the eight throws damage the text as a whole: it is cut short, swapped for the
    // previous answer, or given a stray byte.
    switch (dice_.upTo(7)) {
    case 0: return body.substr(0, somewhere());
    case 1: return lastBody_;
    case 2: return body.insert(somewhere(), 1, static_cast<char>(dice_.upTo(0xFF)));
    default: break;
    }

    // Most often the answer stays well-formed, so that it gets past the parser and into the game.
    const double share = dice_.oneOf({0.01, 0.05, 0.3});
    for (std::size_t at = body.find_first_of(kDigits); at != std::string::npos;) {
        const std::size_t end = std::min(body.find_first_not_of(kDigits, at), body.size());
        // A value starts right after a quote or the end of a tag: in star="3" the 3 may change,
        // while the digits in "-5" or in a name such as h1 stay.
        const bool isValue = at > 0 && (body[at - 1] == '"' || body[at - 1] == '>');
        // A level's number is left alone, or no content update would ever pass as complete.
        const bool replaced =
            isValue && !std::string_view(body).substr(0, at).ends_with(" num=\"") && dice_.chance(share);
        const std::string number = replaced ? dice_.oneOf(kOddNumbers) : body.substr(at, end - at);
        body.replace(at, end - at, number);
        // The search goes on behind the new number, so its own digits are not replaced in turn.
        at = body.find_first_of(kDigits, at + number.size());
    }
    return body;
}

}  // namespace quintara
