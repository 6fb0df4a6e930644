/*
 * Serves one loopback route and hands the login's outcome from the server's thread to whoever
 * polls `code`. `start` must come before `redirectUri`, because the port is chosen only then.
 * `mutex_` guards `code_`, which both sides use.
 */
#include "platform/desktop/LoginListener.h"

#include <fmt/format.h>

namespace quintara {
namespace {

constexpr const char* kPath = "/login";
constexpr int kForbidden = 403;
constexpr const char* kPage = R"(<!doctype html><meta charset="utf-8"><title>Quintara</title>
<body style="font:20px sans-serif;text-align:center;padding-top:20vh;color:#fff;background:#0b4a73">
<h1>{}</h1><p>You can close this page and go back to Quintara.)";

}  // namespace

Result<> LoginListener::start() {
    server_.set_payload_max_length(0);
    server_.Get(kPath, [this](const auto& request, auto& response) { onReturn(request, response); });
    return loopback_.start();
}

std::string LoginListener::redirectUri() const {
    return loopback_.address() + kPath;
}

std::optional<Result<std::string>> LoginListener::code() {
    const std::lock_guard lock(mutex_);
    return code_;
}

void LoginListener::onReturn(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex_);
    // A wrong or absent `state` leaves `code_` untouched, so the real answer can still arrive
    // afterwards.
    if (code_ || request.get_param_value("state") != state_) {
        response.status = kForbidden;
        return;
    }
    const std::string code = request.get_param_value("code");
    // An answer with the right `state` but no code, such as one with only `error=access_denied`,
    // settles the login as refused.
    code_ = code.empty() ? Result<std::string>(Failure{"The login was refused"}) : code;
    response.set_content(fmt::format(kPage, *code_ ? "You are logged in" : "You are not logged in"),
                         "text/html");
}

}  // namespace quintara
