#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/social/SocialFlow.h"

namespace quintara {

/// Connects the player to the social network, fetches their picture, registers their progress with the game
/// server and fetches that of their friends. One object serves the whole run; it starts when it is made.
class FacebookLogin final : public SocialFlow {
public:
    explicit FacebookLogin(Stage& stage) : SocialFlow(stage) { connect(); }

    /// Does it all again. The answers of an earlier round are still handled as they arrive.
    void refresh() { connect(); }

    /// Hands a user's picture to `callback` in a later frame; never, when it cannot be had or `owner` is
    /// gone.
    void findFriendAvatar(const Owner& owner, const std::string& uid,
                          std::function<void(const Texture&)> callback);

private:
    using Ids = std::vector<std::string>;

    /// The progress that is registered: the last open level, and the sum of the open levels' high scores.
    static int getLastLvl();
    static int getAllScores();

    void onLoggedIn(const SocialSession& session, bool isNew) override;
    void findMyAvatar();
    void loadMyAvatar(const std::string& url);
    void findFriends();
    void onMeFriendsApi(const Result<Ids>& ids);
    void getUsersStats();
    void onRegComplete();
    static void onFriendsInfoComplete(const std::string& answer);
    /// A transport error ends the round with one more report.
    void askGameServer(const std::string& request, std::function<void(const std::string&)> then);

    Ids friendIds_;
};

}  // namespace quintara
