#pragma once

#include <string>

#include "game/social/SocialFlow.h"

namespace quintara {

/// One post on the player's feed about a cup of the aquarium; it starts when it is made. A login for the
/// sake of a post is not saved and connects nobody, so it never earns the connect bonus.
class FacebookShare final : public SocialFlow {
public:
    /// `type` is the cup's name: "Bronze", "Silver" or "Gold".
    FacebookShare(Stage& stage, std::string type) : SocialFlow(stage), type_(std::move(type)) { connect(); }

private:
    void onLoggedIn(const SocialSession& /*session*/, bool /*isNew*/) override { sendMessageShare(); }
    void sendMessageShare();
    /// Takes the answer to the post, a failure too.
    static void successFeedSecond(const Result<>& posted);

    std::string type_;
};

}  // namespace quintara
