#pragma once

#include <filesystem>

#include "platform/BuildSettings.h"
#include "platform/desktop/Folder.h"
#include "platform/desktop/LoopbackServer.h"

namespace quintara {

/// Stands in for the game server and the social network, on the loopback address.
class DevServer {
public:
    explicit DevServer(std::filesystem::path package);

    /// For adding a logger or a handler that comes before the routes, ahead of `start`.
    httplib::Server& http() { return server_; }
    Result<> start(int port) { return loopback_.start(port); }

    std::string address() const { return loopback_.address(); }
    /// The settings of a game that talks to this server once it has started.
    BuildSettings settings() const;

private:
    Folder package_;
    httplib::Server server_;
    LoopbackServer loopback_{server_};
};

}  // namespace quintara
