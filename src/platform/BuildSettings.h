#pragma once

#include <string>

namespace quintara {

/// What is chosen when the game is built. With everything empty the game contacts nobody.
struct BuildSettings {
    std::string storageName;  ///< The storage folder's name.
    std::string gameServer;   ///< Scheme and host, without a final "/".
    std::string adsKey;
    std::string analyticsAndroidKey;
    std::string analyticsIosKey;
};

/// The settings of this executable, from the `QUINTARA_…` variables of its build.
BuildSettings buildSettings();

}  // namespace quintara
