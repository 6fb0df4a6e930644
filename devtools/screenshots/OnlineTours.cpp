/*
 * Photographs the settings without a connection, and then signing in with one. The first tour has
 * no Online, so connecting fails; the second creates it before the start and answers the login
 * itself, which lets it picture the state in between.
 */
#include "game/screens/map/Levels.h"
#include "game/screens/settings/FAQ.h"
#include "game/screens/settings/News.h"
#include "game/screens/settings/Settings.h"
#include "game/screens/settings/SignIntoFacebook.h"
#include "harness/Online.h"
#include "screenshots/Tour.h"

namespace quintara {
namespace {

const Tour settings("settings", [](GameDriver& game, const Shoot& shoot) {
    game.start();
    game.tap(game.main().levelsScreen->settingsBtn);
    shoot("open");
    game.tap(game.main().settingsScreen->connectBtn);
    shoot("no-connection");
    game.main().closeNoInternetScreen();
    game.tap(game.main().settingsScreen->faqBtn);
    shoot("faq");
    const Point middle = game.stage().localBounds().center();
    // Far more notches than the text needs, so it ends up at the bottom.
    game.application().wheel(middle.x, middle.y, 1000);
    game.wait(0.5);
    shoot("faq-end");
});

const Tour connecting("online", [](GameDriver& game, const Shoot& shoot) {
    Online online(game);
    game.start();
    online.settle();
    shoot("news");
    game.tap(game.main().newsScreen->backBtn);
    game.tap(game.main().levelsScreen->facebookBtn);
    shoot("sign-in");
    game.tap(game.main().signIntoFacebook->getBtn);
    game.wait(1);
    shoot("connecting");
    // Answered only after the picture, since the connecting state lasts until then.
    online.answerLogin("accept");
    online.settle();
    game.wait(2);
    shoot("friends-on-map");
    game.tap(game.main().levelsScreen->settingsBtn);
    shoot("settings-connected");
});

}  // namespace
}  // namespace quintara
