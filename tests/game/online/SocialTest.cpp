/*
 * Checks the social login from end to end against a local server: connecting from the map, from
 * settings and from the pause panel, the gem bonus, friends and their pictures, and sharing. A
 * test taps the button that needs a login, answers the login page through logIn(), which also lets
 * the waiting requests finish, and then compares gems, save, token store and the list of requests.
 * The fixture's Online object holds the server's answers, which a test can replace, fail or hold
 * back, mostly before the step that asks for them.
 */
#include "GameTest.h"
#include "devserver/Routes.h"
#include "game/consts/Prefs.h"
#include "game/screens/aquarium/CongratulationChallenge.h"
#include "game/screens/flow/PauseScreen.h"
#include "game/screens/level/Game.h"
#include "game/screens/map/Levels.h"
#include "game/screens/overlays/NoInternetScreen.h"
#include "game/screens/settings/Settings.h"
#include "game/screens/settings/SignIntoFacebook.h"
#include "game/social/FacebookLogin.h"
#include "game/tools/Updates.h"
#include "harness/BoardPlay.h"
#include "harness/Online.h"

namespace quintara {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

constexpr int kGems = 100;
constexpr int kBonus = 20;

class SocialNetwork : public GameTest {
protected:
    // Runs before the game starts, so the balance is in the save when it is first read and no
    // update check mixes with the requests.
    SocialNetwork() {
        online.withoutUpdate();
        setSaved("gems", std::to_string(kGems));
    }

    // Opens the offer only when it isn't showing, so a test can call this again after a failed
    // login. The first call needs the map.
    void tapGet() {
        if (!main().signIntoFacebook) tap(main().levelsScreen->facebookBtn);
        tap(main().signIntoFacebook->getBtn);
    }

    // Reuses a popup that is still open, which lets a test share several times in a row.
    void tapShare() {
        if (!main().congratulationChallenge) main().showCongratulationChallenge("Gold");
        wait(2);
        tap(main().congratulationChallenge->shareBtn);
    }

    // Call it after tapGet() or tapShare(), as it answers the login that they began. Pass "refuse"
    // to turn the login down.
    void logIn(const std::string& link = "accept") {
        online.answerLogin(link);
        online.settle();
    }

    /// Where the last login page sends the browser back to; empty, with a failure, when none was shown.
    std::string listener() const {
        if (webView.shown.empty()) {
            ADD_FAILURE() << "No login page was shown";
            return {};
        }
        httplib::Params query;
        // The whole page address is parsed as if it were a query, so its beginning sticks to the
        // name of the first parameter. The lookup works as long as redirect_uri isn't that first
        // one; its value comes back decoded.
        httplib::detail::parse_query_text(webView.shown.back(), query);
        const auto address = query.find("redirect_uri");
        if (address == query.end()) {
            ADD_FAILURE() << "The login page names no way back: " << webView.shown.back();
            return {};
        }
        return address->second;
    }

    // Ends the run, then checks that the token is in the credential store and in neither the save,
    // the log nor any request address. As a bearer token it may go only to addresses under
    // settings.socialGraph. Call start() again to go on after this.
    void expectTokenKeptSecret() {
        quit();
        EXPECT_EQ(credentials.token, kDevelopmentToken);
        EXPECT_THAT(saved().toFileText(), Not(HasSubstr(kDevelopmentToken)));
        EXPECT_FALSE(device.logged(kDevelopmentToken));
        for (const HttpRequest& request : network.requests) {
            EXPECT_THAT(request.url, Not(HasSubstr(kDevelopmentToken)));
            EXPECT_TRUE(request.bearerToken.empty() || request.url.starts_with(settings.socialGraph))
                << request.url;
        }
    }

    Online online{*this};
};

TEST_F(SocialNetwork, ConnectingFromTheMapPaysOnceAndLastsIntoTheNextRun) {
    editSave([](const Xml& prefs) {
        const auto levels = prefs.child("player").children("level");
        levels[1].set("type", "open");
        // The scores are 1000, 2000 and 4000, but only the first two levels are open. The game
        // server must therefore be told level 2 and 1000 + 2000 = 3000.
        for (const int i : {0, 1, 2}) levels[i].set("highScore", 1000 << i);
    });
    start();
    tapGet();
    EXPECT_TRUE(main().loadingScreen);
    logIn();

    EXPECT_THAT(
        webView.shown,
        ElementsAre(HasSubstr("scope=read_stream%2Cuser_friends%2Cpublic_profile%2Cpublish_actions&")));
    EXPECT_THAT(online.requested("/mirt/users/"),
                ElementsAre("/mirt/users/reg.php?id=1000&last_lvl_num=2&scores=3000&name=Zo%C3%AB%20Marlow",
                            "/mirt/users/friends_info.php?ids=1001,1002,1003,1004"));
    EXPECT_FALSE(main().loadingScreen || main().signIntoFacebook ||
                 main().levelsScreen->facebookBtn->visible);
    EXPECT_TRUE(shows("120") && shows("YOU"));
    EXPECT_THAT(online.requested("/pictures/"), SizeIs(5)) << "the player and four friends on the map";
    // The event carries 120 gems, so it is recorded after the bonus of 20 has been added to the
    // 100.
    EXPECT_THAT(analytics.named("FB Connect"),
                ElementsAre(ElementsAre(Pair("UserID", "1000"), Pair("Origin", "Map"),
                                        Pair("NumberOfFriends", "0"), Pair("LastCompletedLevelNumber", "2"),
                                        Pair("EnergyBalanceInBank", "5"), Pair("GemsBalanceInBank", "120"))));
    expectTokenKeptSecret();

    // Holds the picture back, so the settings screen has to say "Connected" from what was kept,
    // before the player's picture arrives.
    online.held = "/picture";
    start();
    tap(main().levelsScreen->settingsBtn);
    EXPECT_TRUE(shows("Connected"));
    EXPECT_FALSE(canTouch(main().settingsScreen->connectBtn));
    online.held.clear();
    online.settle();
    EXPECT_TRUE(shows("YOU"));
    // Still the one login page of the first run: the second run used the stored token, and the
    // bonus wasn't paid again.
    EXPECT_THAT(webView.shown, SizeIs(1));
    EXPECT_EQ(Prefs::gems(), kGems + kBonus);

    main().showLevels();
    online.settle();
    // Once for connecting, once for the second start and once for showLevels().
    EXPECT_THAT(online.requested("reg.php"), SizeIs(3)) << "at every display of the map";
    EXPECT_THAT(online.requested("/1000/picture"), SizeIs(2)) << "once a run";
}

TEST_F(SocialNetwork, SettingsPaysTheBonusOfTheOptionsAndSavesItOnClosing) {
    editSave([](const Xml& prefs) {
        // Differs from the usual 20, so a bonus fixed in the code instead of read from the options
        // would fail here.
        prefs.child("options").find("option", "type", "fb_connect").set("value", 35);
    });
    online.fail("/mirt/users/reg.php");  // One more report of success.
    start();
    tap(main().levelsScreen->settingsBtn);
    EXPECT_TRUE(shows("Earn     35"));
    tap(main().settingsScreen->connectBtn);
    logIn();
    EXPECT_TRUE(shows("Connected"));
    EXPECT_FALSE(main().levelsScreen->facebookBtn->visible);
    EXPECT_THAT(analytics.named("FB Connect"), ElementsAre(testing::Contains(Pair("Origin", "Settings"))));
    tap(main().settingsScreen->closeBtn);
    EXPECT_EQ(savedPlayer().getInt("gems"), kGems + 35);
}

TEST_F(SocialNetwork, SettingsPaysFromThePausePanelTooWhereThereIsNoMap) {
    // Starts directly in a level, so the settings screen has no map to update when the login
    // succeeds.
    playSketch(*this, {});
    tap(main().gameScreen->pauseBtn);
    wait(1);
    tap(main().pauseScreen->settingsBtn);
    tap(main().settingsScreen->connectBtn);
    logIn();
    tap(main().settingsScreen->closeBtn);
    EXPECT_EQ(savedPlayer().getInt("gems"), kGems + kBonus);
    EXPECT_TRUE(canTouch(main().pauseScreen->settingsBtn));
}

TEST_F(SocialNetwork, ALoginThatIsRefusedBrokenOrAbandonedLeavesTheOfferStanding) {
    // Run after each failed login: the offer can be tapped again, no token is stored in either
    // place, the gems are the same and nothing listens at the address the browser was to return
    // to.
    const auto expectNothingChanged = [&] {
        EXPECT_TRUE(canTouch(main().signIntoFacebook->getBtn));
        EXPECT_EQ(Prefs::player().get("fb") + credentials.token, "");
        EXPECT_EQ(Prefs::gems(), kGems);
        EXPECT_EQ(online.browse(listener()).error(), "Couldn't connect to server");
    };
    start();
    tapGet();
    logIn("refuse");
    expectNothingChanged();

    tapGet();
    // A page of HTML where the player's data should be, as a network with its own sign-in page
    // would send. The login was accepted, yet it must not count.
    online.answer("/social/graph/me", "<html>Welcome to the hotspot</html>");
    logIn();
    online.restore("/social/graph/me");
    expectNothingChanged();

    tapGet();
    wait(1);
    // A return with the wrong state is turned away without ending the login, which goes on waiting
    // for the right one.
    EXPECT_EQ(online.browse(listener() + "?state=guessed&code=1").error(), "HTTP status 403");
    // The login is given up after about five minutes: at 296 s the overlay is still there, and by
    // 301 s it has gone.
    wait(295);
    EXPECT_TRUE(main().loadingScreen);
    wait(5);
    expectNothingChanged();

    tapGet();
    wait(1);
    logIn();
    EXPECT_EQ(Prefs::gems(), kGems + kBonus);
}

TEST_F(SocialNetwork, TheBackKeyTakesTheOverlayAwayAndTheLoginStillCounts) {
    start();
    // With nothing open above the map the key isn't used, which the result tells the caller. Below
    // it is used, to remove the overlay.
    EXPECT_FALSE(application().backKey());
    tapGet();
    wait(1);
    EXPECT_TRUE(application().backKey());
    EXPECT_FALSE(main().loadingScreen);
    EXPECT_EQ(Prefs::gems(), kGems);

    // Kept because listener() gives the address of the latest page, and the test needs the earlier
    // one to show that a new login closes it.
    const std::string first = listener();
    tapGet();
    wait(1);
    EXPECT_EQ(online.browse(first).error(), "Couldn't connect to server") << "the new login takes its place";
    // The overlay goes once more, but the login behind it stays alive: the answer that follows
    // still pays the bonus, once.
    application().backKey();
    logIn();
    EXPECT_EQ(Prefs::gems(), kGems + kBonus);
}

TEST_F(SocialNetwork, WithoutAConnectionOrWithoutAddressesTheNoticeShows) {
    // Fails every request, as without a connection. In the second round the settings are emptied
    // too, so there is no address to ask.
    online.fail("/");
    for (const bool plainBuild : {false, true}) {
        if (plainBuild) settings = {};
        network.requests.clear();
        start();
        for (const bool share : {false, true}) {
            share ? tapShare() : tapGet();
            online.settle();
            EXPECT_FALSE(main().loadingScreen);
            tap(main().noInetScreen->tryBtn);
        }
        EXPECT_EQ(Prefs::gems(), kGems);
        // The same notice has two causes: the first round did send requests that failed, while the
        // second must not send any.
        EXPECT_EQ(network.requests.empty(), plainBuild);
        EXPECT_FALSE(Updates::isAcive);
        quit();
    }
}

TEST_F(SocialNetwork, WhateverFailsAfterTheLoginTheBonusIsPaidOnceAndTheRestGoesOn) {
    // One failing step and what must survive it: whether the player's picture shows, how many
    // requests the game server gets and whether friends are known. The bonus is expected in every
    // case, so it has no field.
    struct Case {
        const char* path;
        const char* answer;  // Null for a transport error.
        bool avatar;
        std::size_t gameServerRequests;
        bool friends;
    };
    // The game server normally gets two requests, reg.php and then friends_info.php. A friends
    // list that fails or has a malformed id stops both, while an empty list stops neither. When
    // reg.php fails or gives an unexpected answer, friends_info.php isn't asked, which leaves one.
    const Case cases[] = {
        {"/social/graph/1000/picture", nullptr, false, 2, true},
        {"/social/graph/1000/picture", R"({"data": {"url": "file:///etc/passwd"}})", false, 2, true},
        {"/social/pictures/1000", "not a picture", false, 2, true},
        {"/social/pictures/1001", nullptr, true, 2, true},
        {"/social/graph/1000/friends", nullptr, true, 0, false},
        {"/social/graph/1000/friends", R"({"data": [{"id": 5}]})", true, 0, false},
        {"/social/graph/1000/friends", R"({"data": []})", true, 2, false},
        {"/mirt/users/reg.php", nullptr, true, 1, false},
        {"/mirt/users/reg.php", "true\n", true, 1, false},
        {"/mirt/users/friends_info.php", nullptr, true, 2, false},
        {"/mirt/users/friends_info.php", "<users><user>", true, 2, false},
    };
    start();
    tapGet();
    logIn();  // The client keeps this session, so the rounds below need no login page.
    for (const Case& test : cases) {
        // The message class prints a null answer as "(null)"; a plain stream must not be given a
        // null text.
        SCOPED_TRACE(testing::Message() << test.path << " " << test.answer);
        kill();
        // With the record of the connection gone and the gems back at 100, each round is a first
        // connection again and can earn the bonus.
        setSaved("fb", "");
        setSaved("gems", std::to_string(kGems));
        test.answer ? online.answer(test.path, test.answer) : online.fail(test.path);
        network.requests.clear();
        start();
        tapGet();
        online.settle();
        EXPECT_FALSE(main().loadingScreen);
        EXPECT_EQ(Prefs::gems(), kGems + kBonus);
        EXPECT_EQ(shows("YOU"), test.avatar);
        EXPECT_THAT(online.requested("/mirt/users/"), SizeIs(test.gameServerRequests));
        EXPECT_EQ(static_cast<bool>(Prefs::friendsInfo), test.friends);
        // Puts the usual answer back, so the next case fails in its own step alone.
        online.restore(test.path);
    }
}

TEST_F(SocialNetwork, ATokenThatIsNoLongerAcceptedBringsTheLoginPageButNoBonus) {
    online.connectedEarlier();
    // The save says connected, but the server won't take this token. The login page therefore
    // comes at the start without a tap, and logging in again earns nothing.
    credentials.token = "expired";
    start();
    EXPECT_TRUE(main().loadingScreen);
    logIn();
    EXPECT_FALSE(main().loadingScreen);
    EXPECT_EQ(Prefs::gems(), kGems);
    expectTokenKeptSecret();
}

TEST_F(SocialNetwork, ATokenInTheSavedFileMovesToTheSecureStore) {
    online.connectedEarlier();
    // Moves the token out of the store and into the saved file in one step, leaving the store
    // empty. The run must carry it back and remove it from the file, without a login page.
    setSaved("fb", std::exchange(credentials.token, ""));
    start();
    online.settle();
    EXPECT_THAT(webView.shown, IsEmpty());
    EXPECT_TRUE(shows("YOU"));
    expectTokenKeptSecret();
}

TEST_F(SocialNetwork, AFriendsPictureGoesToWhoeverAskedForItAndIdsCannotChangeARequest) {
    online.connectedEarlier();
    // An id with characters that have a meaning in an address. Escaped, it stays one value in the
    // list; otherwise its & would begin a new parameter.
    online.answer("/social/graph/1000/friends", R"({"data": [{"id": "7&x=/"}, {"id": "8"}]})");
    start();
    online.settle();
    EXPECT_THAT(online.requested("friends_info"),
                ElementsAre("/mirt/users/friends_info.php?ids=7%26x%3D%2F,8"));

    const Owner asker;
    std::vector<std::string> served;
    // Holding one picture back makes the answers come in another order than the requests: 1002
    // arrives before 1001, and each must reach its own callback.
    online.held = "1001.png";
    for (const char* uid : {"1001", "1002", "me/feed?", ".."}) {
        // Each callback copies the uid, because the loop variable has moved on by the time a
        // picture arrives. The list is taken by reference and outlives the requests.
        main().facebookLogin->findFriendAvatar(asker, uid,
                                               [&served, uid](const Texture&) { served.emplace_back(uid); });
    }
    wait(1);
    online.held.clear();
    online.settle();
    EXPECT_THAT(served, ElementsAre("1002", "1001"));
    // The slash and question mark are escaped, so the id stays one part of the path and can't
    // reach the feed itself. Escaping wouldn't change "..", and for that id no request is sent at
    // all.
    EXPECT_THAT(online.requested("feed"), ElementsAre("/social/graph/me%2Ffeed%3F/picture?redirect=false"));
    EXPECT_THAT(online.requested(".."), IsEmpty());
}

TEST_F(SocialNetwork, AShareConnectsNobodyAndNeverPays) {
    start();
    // The connect offer is open when the share begins, so a login made for the share could be
    // mistaken for an answer to that offer.
    tap(main().levelsScreen->facebookBtn);
    tapShare();
    logIn("refuse");
    EXPECT_THAT(online.requested("feed"), IsEmpty());
    tapShare();
    logIn();
    ASSERT_THAT(online.requested("feed"), ElementsAre("/social/graph/me/feed"));
    // The body is decoded before comparing, with plus signs left as they are, so a space must have
    // been sent in its percent form. The post is the last request made.
    EXPECT_EQ(
        httplib::detail::decode_url(*network.requests.back().formBody, false),
        "link=" + settings.storePage +
            "&message=I have earned the Gold Cup for my aquarium in Quintara! Create your own aquarium and "
            "watch it come to life in this exciting new match-3 game!");
    // The login is already there, so this share goes straight to posting. The failure must still
    // remove the overlay and change nothing else.
    online.fail("/social/graph/me/feed");
    tapShare();
    online.settle();

    EXPECT_THAT(online.requested("feed"), SizeIs(2));
    EXPECT_FALSE(main().loadingScreen);
    EXPECT_EQ(Prefs::gems(), kGems);
    // Joins the saved field and the stored token, so one comparison proves both empty: sharing
    // stores no connection.
    EXPECT_EQ(Prefs::player().get("fb") + credentials.token, "");

    // The session that the client kept is then stored like a web login.
    tap(main().congratulationChallenge->closeBtn);
    tapGet();
    online.settle();
    // One page for the refused share and one for the accepted share. Connecting afterwards needed
    // no third, and it is this step that earns the bonus.
    EXPECT_THAT(webView.shown, SizeIs(2));
    EXPECT_EQ(Prefs::gems(), kGems + kBonus);
    EXPECT_EQ(Prefs::player().get("fbID"), "1000");
    expectTokenKeptSecret();
}

}  // namespace
}  // namespace quintara
