/*
 * Pays the gems for connecting, and lets the open screens decide whether they are due. Each offer
 * is withdrawn before its payment, and the payment hides the map's connect button, updates the
 * money shown and logs where the offer was made.
 */
#include "game/social/ConnectBonus.h"

#include "game/Main.h"
#include "game/consts/Prefs.h"
#include "game/rules/Progress.h"
#include "game/screens/map/Levels.h"
#include "game/screens/settings/Settings.h"

namespace quintara::ConnectBonus {
namespace {

void pay(Main& main, const char* origin) {
    if (main.levelsScreen) main.levelsScreen->facebookBtn->visible = false;
    Prefs::addGems(gems());
    // Follows addGems, so that the display and the logged balance are taken after the payment.
    main.refreshMoney();
    main.logEvent("FB Connect",
                  {{"Origin", origin},
                   {"NumberOfFriends", std::to_string(Prefs::friendsInfo.children("user").size())},
                   {"LastCompletedLevelNumber", std::to_string(Progress::lastOpenLevel())},
                   {"EnergyBalanceInBank", Prefs::player().get("life")},
                   {"GemsBalanceInBank", Prefs::player().get("gems")}});
}

}  // namespace

int gems() {
    return Prefs::option("fb_connect");
}

void payIfOffered(Main& main) {
    if (main.signIntoFacebook) {
        main.closeSignIntoFacebookScreen();
        pay(main, "Map");
    }
    if (main.settingsScreen && main.settingsScreen->offersConnection()) {
        // Makes the button untouchable, so offersConnection answers false if this runs again.
        main.settingsScreen->diasableConnectBtn();
        pay(main, "Settings");
    }
}

}  // namespace quintara::ConnectBonus
