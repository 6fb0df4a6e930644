#pragma once

#include <map>
#include <string>

#include "platform/testing/TestPlatform.h"

namespace quintara {

/// The game server and the social network as a table of answers. There are no sockets, so it is quick, and
/// an address that a made-up answer names leads nowhere. It outlives the runs of the game that use it.
class CannedServer final : private Network {
public:
    /// By the end of the address's path; any other request fails. At first there is an update, whose level
    /// files are missing, and the player has friends.
    std::map<std::string, std::string> answers = soundAnswers();

    /// Puts a platform online, before the game starts.
    explicit CannedServer(TestPlatform& platform);

    static const std::map<std::string, std::string>& soundAnswers();

private:
    std::unique_ptr<Transfer> start(const HttpRequest& request) override;
};

}  // namespace quintara
