/*
 * Sets the shared state to its starting values, reads options and takes payments in gems from the
 * player's record.
 */
#include "game/consts/Prefs.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "game/tools/Utils.h"

namespace quintara {

void Prefs::reset(const std::string& gameServer) {
    prefsXML = selkShopXML = friendsInfo = {};
    playerAvatar = {};
    music = true;
    sounds = ipad = iphone5 = false;
    restoreLifeSec = 3600;

    // The paths bring their own leading slash, so the server's address should end without one.
    const auto address = [&](const char* path) { return gameServer.empty() ? "" : gameServer + path; };
    server = address("/mirt/api/");
    serverLevels = address("/mirt/levels/");
    serverUsers = address("/mirt/users/");
}

int Prefs::option(const std::string& type) {
    return std::max(0, prefsXML.child("options").find("option", "type", type).getInt("value"));
}

bool Prefs::spendGems(int price) {
    // The exact amount is enough: 20 gems pay a price of 20 and leave 0.
    if (gems() < price) return false;
    player().set("gems", saturatingSubtract(gems(), price));
    return true;
}

void Prefs::save() {
    Utils::saveXml(prefsXML);
}

}  // namespace quintara
