/*
 * Starts two independent chains after a login. One fetches the player's picture and shows it on
 * the map. The other fetches the friends' ids, registers the player's own progress with the game
 * server, and only then asks for the friends' progress. Each step starts the next from its answer,
 * and a failure ends its chain. Results go into Prefs first, and the map is told only if it
 * exists.
 */
#include "game/social/FacebookLogin.h"

#include "engine/core/Numbers.h"
#include "game/Main.h"
#include "game/consts/Prefs.h"
#include "game/rules/Progress.h"
#include "game/screens/map/Levels.h"
#include "game/tools/Services.h"
#include "platform/Url.h"

namespace quintara {
namespace {

std::string playerId() {
    return Prefs::player().get("fbID");
}

void showMyAvatar() {
    if (const Levels* map = Main::root().levelsScreen) map->showPlayerCurrentPos();
}

}  // namespace

void FacebookLogin::findFriendAvatar(const Owner& owner, const std::string& uid,
                                     std::function<void(const Texture&)> callback) {
    // Takes two requests, first the picture's address and then the picture. Both belong to
    // `owner`, and a failure in either means that `callback` is not called.
    loader.await<std::string>(owner, platform().social.pictureUrl(uid),
                              [this, &owner, callback = std::move(callback)](const auto& url) {
                                  if (failed(url, "A friend's picture")) return;
                                  loader.loadPicture(owner, *url, [callback](const auto& picture) {
                                      if (!failed(picture, "A friend's picture")) callback(*picture);
                                  });
                              });
}

int FacebookLogin::getLastLvl() {
    return Progress::lastOpenLevel();
}

int FacebookLogin::getAllScores() {
    int sum = 0;
    for (const Xml& level : Prefs::levels()) {
        // Levels that are not open add nothing: open ones with 300 and 450 give 750. The sum stops
        // at the limit of int instead of overflowing.
        if (level.get("type") == "open") sum = saturatingAdd(sum, level.getInt("highScore"));
    }
    return sum;
}

void FacebookLogin::onLoggedIn(const SocialSession& session, bool isNew) {
    // Only a new session is stored. This has to come before the two searches, because playerId
    // reads "fbID" back from Prefs.
    if (isNew) {
        saveToken(session.token);
        Prefs::player().set("fbID", session.userId);
        Prefs::player().set("fbName", session.firstName + " " + session.lastName);
    }
    findMyAvatar();
    findFriends();
}

void FacebookLogin::findMyAvatar() {
    // A picture from an earlier round is used again without asking the network.
    if (Prefs::playerAvatar) {
        showMyAvatar();
        cancel();
        return;
    }
    loader.await<std::string>(*this, platform().social.pictureUrl(playerId()), [this](const auto& url) {
        // Called for a good answer as well as for a failed one; the picture itself is requested
        // only afterwards.
        cancel();
        if (!failed(url, "The player's picture")) loadMyAvatar(*url);
    });
}

void FacebookLogin::loadMyAvatar(const std::string& url) {
    loader.loadPicture(*this, url, [](const auto& picture) {
        if (failed(picture, "The player's picture")) return cancel();
        Prefs::playerAvatar = *picture;
        showMyAvatar();
    });
}

void FacebookLogin::findFriends() {
    loader.await<Ids>(*this, platform().social.friendIds(playerId()),
                      [this](const auto& ids) { onMeFriendsApi(ids); });
}

void FacebookLogin::onMeFriendsApi(const Result<Ids>& ids) {
    if (failed(ids, "The friends list")) return;
    // Kept in the object because the registration comes between this answer and onRegComplete,
    // which needs the ids.
    friendIds_ = *ids;
    getUsersStats();
}

void FacebookLogin::getUsersStats() {
    const std::string query = formEncoded({{"id", playerId()},
                                           {"last_lvl_num", std::to_string(getLastLvl())},
                                           {"scores", std::to_string(getAllScores())},
                                           {"name", Prefs::player().get("fbName")}});
    askGameServer("reg.php?" + query, [this](const std::string& answer) {
        // Only the exact answer "true" leads on to the friends' progress.
        if (answer == "true") onRegComplete();
    });
}

void FacebookLogin::onRegComplete() {
    std::string ids;
    // Each id is encoded by itself and the commas are not: ids 12 and 34 become "12,34".
    for (const std::string& id : friendIds_) ids += (ids.empty() ? "" : ",") + percentEncoded(id);
    askGameServer("friends_info.php?ids=" + ids, onFriendsInfoComplete);
}

void FacebookLogin::onFriendsInfoComplete(const std::string& answer) {
    const auto friends = Xml::parse(answer);
    // An answer without a single user is dropped, so the friends from an earlier round stay in
    // Prefs.
    if (failed(friends, "The friends' progress") || !friends->child("user")) return;
    Prefs::friendsInfo = *friends;
    if (const Levels* map = Main::root().levelsScreen) map->showFriendsPos();
}

void FacebookLogin::askGameServer(const std::string& request, std::function<void(const std::string&)> then) {
    // Without a server address nothing is sent and `then` is not called.
    if (Prefs::serverUsers.empty()) return;
    loader.loadUrl(*this, {Prefs::serverUsers + request}, [then = std::move(then)](const auto& answer) {
        if (failed(answer, "The game server")) return cancel();
        then(*answer);
    });
}

}  // namespace quintara
