#include "devserver/DevServer.h"

#include "devserver/Routes.h"

namespace quintara {

DevServer::DevServer(std::filesystem::path package) : package_(std::move(package)) {
    server_.Get("/", [](const httplib::Request& /*request*/, httplib::Response& response) {
        response.set_content("Quintara's development server\n", "text/plain");
    });
    serveGame(server_, package_);
    serveSocialNetwork(server_);
}

BuildSettings DevServer::settings() const {
    return {.gameServer = address(),
            .probeAddress = address() + "/",
            .socialAppId = "quintara-local",
            .socialLoginDialog = address() + "/social/dialog",
            .socialGraph = address() + "/social/graph",
            .storePage = address() + "/"};
}

}  // namespace quintara
