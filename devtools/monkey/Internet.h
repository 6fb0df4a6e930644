#pragma once

#include <memory>

#include "harness/GameDriver.h"
#include "monkey/Dice.h"
#include "monkey/Tally.h"

namespace quintara {

/// The development server's routes without sockets or threads, behind a connection that is by turns good,
/// slow, failing and hostile. It also stands in for the browser of a login.
class Internet final : public Network, public Social {
public:
    /// Puts the game online; the game must end before this does.
    Internet(GameDriver& game, Dice& dice, Tally& tally);
    ~Internet() override;

    /// Picks another quality of connection.
    void change();

    std::unique_ptr<Transfer> start(const HttpRequest& request) override;

    Pending<SocialSession> logIn(const std::string& permissions) override;
    Pending<SocialSession> start(const std::string& token) override { return game_.social.start(token); }
    Pending<std::string> pictureUrl(const std::string& id) override { return game_.social.pictureUrl(id); }
    Pending<std::vector<std::string>> friendIds(const std::string& id) override {
        return game_.social.friendIds(id);
    }
    Pending<> postToFeed(const std::string& link, const std::string& message) override {
        return game_.social.postToFeed(link, message);
    }

private:
    class Server;

    /// The shares of the answers that are so.
    struct Quality {
        double late = 0;
        double failed = 0;
        double hostile = 0;
    };

    /// Whether something happens this time; it is then counted.
    bool befalls(double share, std::string_view name);
    std::string spoil(std::string body);

    GameDriver& game_;
    Dice& dice_;
    Tally& tally_;
    std::unique_ptr<Server> server_;
    Quality quality_;
    std::string lastBody_;
};

}  // namespace quintara
