#pragma once

// The two services that the development server stands in for. Neither keeps any state, so a login
// outlives a restart of the server.

#include <httplib.h>

#include "engine/io/Xml.h"
#include "platform/BuildSettings.h"
#include "platform/Files.h"

namespace quintara {

inline constexpr int kNotFound = 404;

/// The version of the one content update.
inline constexpr const char* kContentVersion = "1";
/// The one access token that is handed out and accepted.
inline constexpr const char* kDevelopmentToken = "development-token";

/// The update: the content that the game comes with, and news.
Xml contentDocument();

/// Under /mirt/. The level files are those of `package`, which outlives the server.
void serveGame(httplib::Server& server, const Files& package);

/// Under /social/: the login page at dialog, the graph at graph/, and the pictures.
void serveSocialNetwork(httplib::Server& server);

/// Both, and a front page for the connectivity probe.
void serveAll(httplib::Server& server, const Files& package);
/// The settings of a game that finds all this at `address`.
BuildSettings settingsForServerAt(const std::string& address);

}  // namespace quintara
