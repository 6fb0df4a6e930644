/*
 * Sets up a local server whose routes answer for both the game server and the social network, and
 * builds the settings that point a game at it.
 */
#include "devserver/DevServer.h"

#include "devserver/Routes.h"

namespace quintara {

void serveAll(httplib::Server& server, const Files& package) {
    server.Get("/", [](const httplib::Request& /*request*/, httplib::Response& response) {
        response.set_content("Quintara's development server\n", "text/plain");
    });
    serveGame(server, package);
    serveSocialNetwork(server);
}

BuildSettings settingsForServerAt(const std::string& address) {
    return {.gameServer = address,
            .probeAddress = address + "/",
            .socialAppId = "quintara-local",
            .socialLoginDialog = address + "/social/dialog",
            .socialGraph = address + "/social/graph",
            .storePage = address + "/"};
}

DevServer::DevServer(std::filesystem::path package) : package_(std::move(package)) {
    // The level route keeps a reference to `package_`, which is therefore declared before
    // `server_` and outlives it.
    serveAll(server_, package_);
}

BuildSettings DevServer::settings() const {
    return settingsForServerAt(address());
}

}  // namespace quintara
