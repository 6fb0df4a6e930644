/*
 * Posts a message about a cup to the player's feed as soon as the login has succeeded, then ends
 * the flow whether or not the post went through.
 */
#include "game/social/FacebookShare.h"

#include "game/tools/Services.h"

namespace quintara {

void FacebookShare::sendMessageShare() {
    const std::string message = "I have earned the " + type_ +
                                " Cup for my aquarium in Quintara! Create your own aquarium and watch it "
                                "come to life in this exciting new match-3 game!";
    loader.await<std::monostate>(*this, platform().social.postToFeed(platform().settings.storePage, message),
                                 successFeedSecond);
}

void FacebookShare::successFeedSecond(const Result<>& posted) {
    // The result is not used, because the flow ends in the same way after a failure.
    failed(posted, "Sharing a cup");
    cancel(false);
}

}  // namespace quintara
