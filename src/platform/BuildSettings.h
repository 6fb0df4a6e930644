#pragma once

#include <string>

namespace quintara {

/// What is chosen when the game is built. With everything empty the game contacts nobody.
struct BuildSettings {
    std::string storageName;   ///< The storage folder's name.
    std::string gameServer;    ///< Scheme and host, without a final "/".
    std::string probeAddress;  ///< A public web address that answers whenever the internet is there.
    std::string socialAppId;
    std::string socialLoginDialog;  ///< The address of the social network's login page, without a query.
    std::string socialGraph;        ///< What graph paths are appended to, without a final "/".
    std::string storePage;          ///< The game's page in the app store, which a shared cup links to.
    std::string adsKey;
    std::string analyticsAndroidKey;
    std::string analyticsIosKey;
};

/// The settings of this executable, from the `QUINTARA_…` variables of its build.
BuildSettings buildSettings();

}  // namespace quintara
