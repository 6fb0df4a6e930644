/*
 * Plays a social network's login and graph over HTTP, with the first entry of kPeople as the
 * player who logs in. A client opens the dialog, follows its Accept link back to its own loopback
 * address with a code, exchanges the code for the token and sends that token with its graph
 * requests. A picture request is answered with an address, and the image is fetched from there
 * without a token.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <span>

#include "devserver/People.h"
#include "devserver/Routes.h"
#include "platform/Url.h"
#include "platform/desktop/Secrets.h"

namespace quintara {
namespace {
using httplib::Request;
using httplib::Response;
using nlohmann::json;

constexpr int kBadRequest = 400;
constexpr int kUnauthorised = 401;
constexpr const Person& kPlayer = kPeople.front();

constexpr const char* kLoginPage = R"(<!doctype html><meta charset="utf-8"><title>Log in</title>
<body style="font:20px sans-serif;text-align:center;padding-top:20vh">
<h1>Quintara's development server</h1><p>Log in as {0}?
<p><a id="accept" href="{1}&code={2}">Accept</a> &emsp; <a id="refuse" href="{1}&error=access_denied">Refuse</a>)";

// The authorisation code is the challenge itself, which spares remembering the one for the other.
void showLoginPage(const Request& request, Response& response) {
    const std::string redirectUri = request.get_param_value("redirect_uri");
    if (!std::regex_match(redirectUri, std::regex(R"(http://127\.0\.0\.1:\d+/\w*)"))) {
        response.status = kBadRequest;
        return;
    }
    // The query begins here, so that the links on the page can go on with "&code=" or "&error=".
    // State and challenge are the client's own text and are encoded, to survive both the link and
    // the query.
    const std::string back = redirectUri + "?state=" + percentEncoded(request.get_param_value("state"));
    const std::string code = percentEncoded(request.get_param_value("code_challenge"));
    response.set_content(fmt::format(kLoginPage, kPlayer.name(), back, code), "text/html");
}

void redeemCode(const Request& request, Response& response) {
    // The code is the challenge that the dialog was given, so only a client that knows the
    // matching verifier can redeem it.
    if (challengeFor(request.get_param_value("code_verifier")) != request.get_param_value("code")) {
        response.status = kBadRequest;
        return;
    }
    response.set_content(json{{"access_token", kDevelopmentToken}}.dump(), "application/json");
}

// Puts the token check before an answer function, which therefore runs only for requests with the
// exact bearer header. It takes a plain function pointer, so an answer cannot capture anything.
httplib::Server::Handler graph(json (*answer)(const Request&)) {
    return [answer](const Request& request, Response& response) {
        if (request.get_header_value("Authorization") != std::string("Bearer ") + kDevelopmentToken) {
            response.status = kUnauthorised;
            return;
        }
        response.set_content(answer(request).dump(), "application/json");
    };
}

json profile(const Request& /*request*/) {
    return {{"id", kPlayer.id}, {"first_name", kPlayer.firstName}, {"last_name", kPlayer.lastName}};
}

json friends(const Request& /*request*/) {
    json list = json::array();
    // The first person is the player and is not their own friend.
    for (const Person& person : std::span(kPeople).subspan(1)) {
        list.push_back({{"id", person.id}, {"name", person.name()}});
    }
    return {{"data", list}};
}

json pictureAddress(const Request& request) {
    // The host is the one by which the client reached this server, so the address holds at any
    // port. The id is not looked up here: an unknown one gets its 404 from sendPicture().
    const std::string host = request.get_header_value("Host");
    return {
        {"data", {{"url", fmt::format("http://{}/social/pictures/{}.png", host, request.matches.str(1))}}}};
}

json acceptPost(const Request& request) {
    fmt::print(stderr, "Posted: {} ({})\n", request.get_param_value("message"),
               request.get_param_value("link"));
    return {{"id", "1"}};
}

void sendPicture(const Request& request, Response& response) {
    if (const Person* person = findPerson(request.matches.str(1))) {
        response.set_content(portraitOf(*person), "image/png");
    } else {
        response.status = kNotFound;
    }
}

}  // namespace

// The dialog and the token exchange come before a client has a token, so they are registered
// without graph(). The group in the last two patterns is the match that their handlers read.
void serveSocialNetwork(httplib::Server& server) {
    server.Get("/social/dialog", showLoginPage);
    server.Post("/social/graph/oauth/access_token", redeemCode);
    server.Get("/social/graph/me", graph(profile));
    server.Post("/social/graph/me/feed", graph(acceptPost));
    server.Get(R"(/social/graph/\d+/friends)", graph(friends));
    server.Get(R"(/social/graph/(\d+)/picture)", graph(pictureAddress));
    server.Get(R"(/social/pictures/(\d+)\.png)", sendPicture);
}

}  // namespace quintara
