/*
 * Brings the player to a social session in steps, each started from the answer to the one before:
 * a probe request, the token from the secure store, a session start with that token, and the web
 * login if that start fails. The chain ends either in the subclass's `onLoggedIn` or in
 * `cancel(false)`, which closes the loading screen.
 */
#include "game/social/SocialFlow.h"

#include "game/Main.h"
#include "game/consts/Prefs.h"
#include "game/tools/Services.h"
#include "game/tools/Utils.h"

namespace quintara {
namespace {

constexpr const char* kPermissions = "read_stream,user_friends,public_profile,publish_actions";

// One empty setting among these four is enough to make `connect` end as if offline, without
// sending a request.
bool buildHasSocialNetwork() {
    const BuildSettings& settings = platform().settings;
    return !settings.probeAddress.empty() && !settings.socialAppId.empty() &&
           !settings.socialLoginDialog.empty() && !settings.socialGraph.empty();
}

}  // namespace

SocialFlow::SocialFlow(Stage& stage) : loader(stage.loader()) {
    stage.backKey.listen(*this, onKey);
}

void SocialFlow::cancel(bool result) {
    Main::root().closeLoadingScreen(result);
}

void SocialFlow::connect() {
    probe_.cancel();
    if (!buildHasSocialNetwork()) return endOffline();
    // Only whether the probe was answered counts; what the answer says is not looked at.
    probe_ = loader.loadUrl(*this, {platform().settings.probeAddress}, [this](const auto& answer) {
        if (failed(answer, "Connectivity probe")) return endOffline();
        loadSavedToken();
    });
}

void SocialFlow::saveToken(const std::string& token) {
    platform().credentials.storeToken(token);
    Prefs::player().set("fb", kTokenMarker);
}

void SocialFlow::report(std::string_view step, const Failure& failure) {
    Utils::onError(step, failure);
}

void SocialFlow::onKey() {
    cancel(false);
}

void SocialFlow::endOffline() {
    Main::root().showNoInternetScreen();
    cancel(false);
}

// `player@fb` has three states. Empty means that no token is known, so the session starts with an
// empty one. The marker means that the token is in the secure store. Anything else is the token
// itself, which is moved to the store first and then read back by the same route.
void SocialFlow::loadSavedToken() {
    const std::string fb = Prefs::player().get("fb");
    if (fb.empty()) return start("");
    if (fb != kTokenMarker) saveToken(fb);  // A saved file may hold the token itself.
    loader.await<std::string>(*this, platform().credentials.loadToken(), [this](const auto& token) {
        // A store that cannot be read does not end the flow: it counts as having no token.
        start(failed(token, "Secure store") ? "" : *token);
    });
}

// The answer may come after the caller's string is gone, so the lambda keeps its own copy of the
// token for the comparison in `onInit`.
void SocialFlow::start(const std::string& savedToken) {
    loader.await<SocialSession>(*this, platform().social.start(savedToken),
                                [this, savedToken](const auto& session) { onInit(session, savedToken); });
}

void SocialFlow::onInit(const Result<SocialSession>& session, const std::string& savedToken) {
    if (failed(session, "Social session")) return beginLogin();
    // The network may answer with another token than the one it was given: saved "a" and answered
    // "a" is not new, saved "a" and answered "b" is.
    onLoggedIn(*session, session->token != savedToken);
}

void SocialFlow::beginLogin() {
    Main::root().showLoadingScreen();
    webLogin_.cancel();
    webLogin_ = loader.await<SocialSession>(*this, platform().social.logIn(kPermissions),
                                            [this](const auto& session) { onLoginComplete(session); });
}

void SocialFlow::onLoginComplete(const Result<SocialSession>& session) {
    if (failed(session, "Web login")) return cancel(false);
    onLoggedIn(*session, true);
}

}  // namespace quintara
