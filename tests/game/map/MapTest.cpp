/*
 * Checks the level map from its first display to its dialogs: where it scrolls to, which levels
 * and areas look open, what a tap or a drag chooses, and what areas cost. Most tests shape the
 * saved progress first, start the game, act on the map and then compare three views of the result:
 * the icons and locks on screen, the state in memory and the saved file. Several restart or reopen
 * the map, because some changes show only when a map is built again.
 */
#include "MapFixture.h"
#include "game/consts/Prefs.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/map/UnlockNextArea.h"
#include "harness/Online.h"

namespace quintara {
namespace {

using testing::ElementsAre;
using enum UnlockAreaType;

class Map : public MapFixture {
protected:
    // Locks of opened areas stay in areaLocks and are merely hidden, so visibility decides. The
    // numbers come in the order of that list, which the tests rely on.
    std::vector<int> lockedAreas() const {
        std::vector<int> areas;
        for (const AreaLock* lock : map().areaLocks) {
            if (lock->visible) areas.push_back(static_cast<int>(lock->area));
        }
        return areas;
    }

    // Collects every marked level rather than the first, so a mark left behind on the previous
    // level shows up as a second entry.
    std::vector<int> savedCurrentLevels() const {
        std::vector<int> levels;
        for (const Xml& level : savedPlayer().children("level")) {
            if (level.getFlag("currentLevel")) levels.push_back(level.getInt("num"));
        }
        return levels;
    }

    // Judged by the picture on the icon, not by the save, as the two can differ until the next
    // map. The level must have an icon, from 1 to 140, since the pointer isn't checked.
    bool looksOpen(int level) const {
        return countPictures(*map().getLevelIcon(level), textures().closeLevelIcon) == 0;
    }

    double scrollPosition() const { return map().scrollContainer->scrollPosition(); }
};

TEST_F(Map, ANewPlayerStandsAtTheBottomWithOneLevelOpen) {
    start();
    EXPECT_EQ(map().levelIconVector.size(), 140U);
    // The greatest scroll position is the bottom of the map, where level 1 stands; position 0 is
    // the top.
    EXPECT_EQ(scrollPosition(), map().scrollContainer->maxScrollPosition());
    EXPECT_THAT(lockedAreas(), ElementsAre(2, 3, 4, 5, 6, 7));
    EXPECT_THAT(texts(map().bars), ElementsAre("5", "150"));
    EXPECT_TRUE(shows("0", map().starsCountContainer));
    EXPECT_EQ(countPictures(map(), textures().closeLevelIcon), 139);
    // Numbers just outside 1 to 140 give a null icon instead of reading past the vector.
    EXPECT_FALSE(map().getLevelIcon(0));
    EXPECT_FALSE(map().getLevelIcon(141));

    tapLevel(*this, 2);
    EXPECT_TRUE(shows("LOCKED"));
    tapLevel(*this, 1);
    EXPECT_FALSE(main().gameBeginScreen) << "the notice covers the map";
    tap(main().lockedLevel->okBtn);
    EXPECT_FALSE(main().lockedLevel);
    EXPECT_THAT(savedCurrentLevels(), ElementsAre(1));
}

TEST_F(Map, ChoosingALevelSavesItAsCurrentAndTheNextMapCentresOnIt) {
    prepareProgress(*this, 70);
    start();
    tapLevel(*this, 33);
    EXPECT_FALSE(main().levelsScreen);
    EXPECT_TRUE(main().gameBeginScreen);
    EXPECT_EQ(main().currentLevel, 33);
    EXPECT_THAT(savedCurrentLevels(), ElementsAre(33));
    // Choosing a level opens its begin screen but takes no energy yet.
    EXPECT_EQ(savedPlayer().get("life"), "5");

    restart();
    EXPECT_NEAR(map().getLevelIcon(33)->localToStage({}).y, stage().stageHeight() / 2, 1);
    // Counted on the icon and then on the whole map: together they prove that level 33 has the
    // mark and that no other level kept one.
    EXPECT_EQ(countPictures(*map().getLevelIcon(33), textures().currentLevelIconBg), 1);
    EXPECT_EQ(countPictures(map(), textures().currentLevelIconBg), 1);
}

TEST_F(Map, EveryLevelCanBeReachedOnEveryKindOfScreen) {
    // With all levels won the map opens at the top, and no closed level or locked area limits the
    // walk over the icons.
    prepareProgress(*this, kLevelCount);
    for (const Screen& screen : {Screen{640, 960}, Screen{768, 1024}, Screen{1080, 2340}}) {
        // Set before start(), and quit() ends each round, so every map is built for its own screen
        // size.
        device.screen = screen;
        start();
        EXPECT_EQ(scrollPosition(), 0);
        for (const LevelIcon* icon : map().levelIconVector) {
            scrollMapTo(*this, *icon);
            EXPECT_TRUE(canTouch(icon)) << "level " << icon->num << " at width " << screen.width;
        }
        quit();
    }
}

TEST_F(Map, IconsShowTheirGoalAndStars) {
    prepareProgress(*this, 10, 2);
    // Records out of the ordinary: no stars on a won level, more stars than an icon can show, and
    // a goal that the game doesn't know.
    setSavedLevel(2, "star", "0");
    setSavedLevel(3, "star", "7");
    setSavedLevel(6, "goals", "whales");
    start();
    const UITextures& t = textures();
    // Seven stars are shown as 3, and the unknown goal falls back to the points picture. Level 11
    // follows the last one won, so it is open without stars, while level 12 has the closed picture
    // in place of its goal.
    const std::tuple<int, const Texture&, int> cases[] = {
        {2, t.pointsLevelIcon, 0}, {3, t.pointsLevelIcon, 3}, {5, t.dirtLevelIcon, 2},
        {6, t.pointsLevelIcon, 2}, {11, t.conchLevelIcon, 0}, {12, t.closeLevelIcon, 0}};
    for (const auto& [level, picture, stars] : cases) {
        const LevelIcon& icon = *map().getLevelIcon(level);
        EXPECT_EQ(countPictures(icon, picture), 1) << level;
        EXPECT_EQ(countPictures(icon, t.starLevelIcon), stars) << level;
        EXPECT_THAT(texts(&icon), ElementsAre(std::to_string(level)));
    }
}

TEST_F(Map, ADragChoosesNothingButTheFixedButtonsWorkMeanwhile) {
    prepareProgress(*this, 18, 1);
    start();
    // One target of each kind that a tap would act on: level 19 is open, level 20 is closed, and
    // the third is the button of an area lock.
    for (const DisplayObject* start : std::initializer_list<const DisplayObject*>{
             map().getLevelIcon(19), map().getLevelIcon(20), map().lockOf(AREA_2).openBtn}) {
        scrollMapTo(*this, *start);
        drag(centerOf(*start), centerOf(*start) + Point{0, 60});
        wait(1);
    }
    EXPECT_TRUE(main().levelsScreen);
    EXPECT_FALSE(main().lockedLevel);
    EXPECT_FALSE(main().unlockNextAreaScreen);

    // A quick drag leaves the map still moving, which the assertion makes sure of. The key button
    // doesn't scroll with the map, so it must answer at once.
    drag({320, 300}, {320, 800}, 0.1);
    ASSERT_TRUE(map().scrollContainer->isScrolling());
    tap(map().keyBtn);
    EXPECT_TRUE(main().challengeLastScreen);
}

TEST_F(Map, TheStarBadgeShowsItsHintForTwoSecondsFromTheFirstTap) {
    constexpr const char* kHint = "Replay levels to collect more stars";
    prepareProgress(*this, 7, 2);
    start();
    EXPECT_TRUE(shows("14", map().starsCountContainer));
    tap(map().starsCountContainer);
    wait(1.5);
    // The second tap comes at 1.5 s and must neither add another hint nor extend the first, which
    // therefore goes 0.5 s later, at 2 s.
    tap(map().starsCountContainer);
    EXPECT_EQ(std::ranges::count(texts(), kHint), 1);
    EXPECT_NEAR(waitUntil([&] { return !shows(kHint); }), 0.5, 0.1);
}

TEST_F(Map, NoCurrentLevelOrSeveralAndAbsurdRecordsStillGiveAWorkingMap) {
    prepareProgress(*this, 30);
    // Takes away the mark on level 31, the one after the last level won, so that the map has to
    // find a current level by itself.
    setSavedLevel(31, "currentLevel", "false");
    // Positions far off the map or not a number mustn't stretch the scroll range; the bound on
    // maxScrollPosition() below checks this.
    setSavedLevel(3, "y", "-1e300");
    setSavedLevel(4, "x", "nan");
    // Two levels at the greatest int would overflow a plain sum. The badge must stop at 2147483647
    // instead of turning negative.
    for (const int level : {5, 6}) setSavedLevel(level, "star", "2147483647");
    start();
    EXPECT_EQ(map().curLevelIcon->num, 31);
    EXPECT_LT(map().scrollContainer->maxScrollPosition(), 13 * stage().stageWidth());
    EXPECT_TRUE(shows("2147483647", map().starsCountContainer));
    quit();

    // Several marks at once: the map shows one of them, and the next choice clears them all,
    // leaving 14 alone.
    for (const int level : {12, 25}) setSavedLevel(level, "currentLevel", "true");
    start();
    EXPECT_EQ(countPictures(map(), textures().currentLevelIconBg), 1);
    tapLevel(*this, 14);
    EXPECT_THAT(savedCurrentLevels(), ElementsAre(14));
}

TEST_F(Map, AnAreaOpensWhenItIsPassableAndTheLevelBeforeItIsWon) {
    // Area 2 needs 40 stars or a purchase. With 20 levels won, 19 × 2 + 1 = 39 is one short, and
    // 19 × 2 + 2 = 40 is enough. With 19 won, 18 × 2 + 4 = 40 removes the lock, yet level 21 stays
    // closed because level 20 isn't won.
    struct Case {
        int lastWon;
        const char* firstLevelStars;
        const char* bought;
        bool locked;
        bool opens;
    };
    // Two stars a level, but for the first.
    for (const Case& test :
         {Case{20, "1", "0", true, false}, Case{20, "2", "0", false, true}, Case{20, "1", "1", false, true},
          Case{19, "4", "0", false, false}, Case{19, "1", "1", false, false}}) {
        SCOPED_TRACE(testing::Message() << test.lastWon << " " << test.firstLevelStars << " " << test.bought);
        prepareProgress(*this, test.lastWon, 2);
        setSavedLevel(1, "star", test.firstLevelStars);
        // Closed beforehand in every case, so an open level 21 after start() is the work of the
        // map and not of the prepared progress.
        setSavedLevel(21, "type", "close");
        setSaved("pack2", test.bought);
        start();
        EXPECT_EQ(map().lockOf(AREA_2).visible, test.locked);
        EXPECT_TRUE(map().lockOf(AREA_3).visible);
        EXPECT_EQ(savedLevel(21).get("type"), test.opens ? "open" : "close");
        EXPECT_EQ(looksOpen(21), test.opens);
        kill();
    }
}

TEST_F(Map, AnAreaIsBoughtWithExactlyItsPriceAndCanBePlayedAtOnce) {
    // One star a level gives 40 of the 80 that area 3 asks for, so its lock stands. Level 40 is
    // won, so the purchase alone is missing and level 41 opens on the spot.
    prepareProgress(*this, 40, 1);
    setSaved("gems", "100");
    start();
    tapAreaLock(*this, AREA_3);
    EXPECT_TRUE(shows("40/80"));
    EXPECT_TRUE(shows("Skip for\n   100"));
    tap(main().unlockNextAreaScreen->skipBtn);

    EXPECT_EQ(savedPlayer().get("gems"), "0");
    EXPECT_EQ(savedPlayer().get("pack3"), "1");
    EXPECT_EQ(savedLevel(41).get("type"), "open");
    EXPECT_EQ(map().bars->countRubin->text, "0");
    EXPECT_EQ(audio.count("buy"), 1);
    EXPECT_THAT(lockedAreas(), ElementsAre(4, 5, 6, 7));
    EXPECT_TRUE(looksOpen(41));

    tap(main().areaUnlockedScreen->okBtn);
    tapLevel(*this, 41);
    EXPECT_EQ(main().currentLevel, 41);
}

TEST_F(Map, TooFewGemsBuyNothingAndLeaveTheAreaDialogOpen) {
    setSaved("gems", "99");
    start();
    // The whole save as text, so that a change to any field would be noticed, not just to the
    // gems.
    const std::string before = Prefs::prefsXML.toFileText();
    tapAreaLock(*this, AREA_7);
    EXPECT_TRUE(shows("0/240"));
    tap(main().unlockNextAreaScreen->skipBtn);
    // The notice lies over the area dialog, which stays open beneath it and has to be closed
    // separately.
    EXPECT_FALSE(canTouch(main().unlockNextAreaScreen->skipBtn));
    tap(main().outOfGems->closeBtn);
    tap(main().unlockNextAreaScreen->closeBtn);
    EXPECT_TRUE(canTouch(map().lockOf(AREA_7).openBtn));
    EXPECT_EQ(Prefs::prefsXML.toFileText(), before);
}

TEST_F(Map, BoughtEarlyTheSecondAreaWaitsForTheFirstButALaterOneOpensWithTheNextMap) {
    // Enough for two areas at 100 gems each, bought by a player who has not won a level.
    setSaved("gems", "200");
    start();
    for (const UnlockAreaType area : {AREA_2, AREA_3}) {
        tapAreaLock(*this, area);
        tap(main().unlockNextAreaScreen->skipBtn);
        tap(main().areaUnlockedScreen->okBtn);
    }
    EXPECT_EQ(savedLevel(21).get("type"), "close");
    EXPECT_EQ(savedLevel(41).get("type"), "open");
    // The save already has level 41 open, but this map keeps its closed picture until it is built
    // again.
    EXPECT_FALSE(looksOpen(41));

    restart();
    EXPECT_THAT(lockedAreas(), ElementsAre(4, 5, 6, 7));
    // Buying area 2 removed its lock, but level 21 still waits for level 20 to be won.
    EXPECT_FALSE(looksOpen(21));
    EXPECT_TRUE(looksOpen(41));
}

TEST_F(Map, PicturesStandBesideTheirLevelsAndAFriendWithoutALevelIsPassedOver) {
    prepareProgress(*this, 5);
    Online online(*this);
    online.withoutUpdate();
    online.connectedEarlier();
    // The first friend is at level 999, which has no icon and must be skipped without losing the
    // second friend at level 104.
    online.answer("/mirt/users/friends_info.php",
                  "<users><user><id>1001</id><last_level_num>999</last_level_num></user>"
                  "<user><id>1002</id><last_level_num>104</last_level_num></user></users>");
    device.screen = {1080, 2340};
    start();
    online.settle();
    // The second map has the player's picture from its build, and is given it again by the login.
    tapLevel(*this, 4);
    tap(main().gameBeginScreen->closeBtn);
    online.settle();

    const auto& frames = map().avatars->children();
    // The player and the friend at level 104. A second picture of the player, from the login,
    // would make three.
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_THAT(texts(map().avatars), ElementsAre("YOU"));
    EXPECT_NEAR(frames[0]->bounds().right(), map().getLevelIcon(4)->x, 1);
    EXPECT_TRUE(frames[1]->bounds().contains(map().getLevelIcon(104)->position()));
    // On this tall screen a picture placed to the left of the icon could leave the stage, so its
    // left edge is checked as well.
    EXPECT_GE(frames[1]->bounds().x, 0) << "beside the leftmost level, on a tall screen";
}

TEST_F(Map, RewardsAskedForTwiceCloseOneAtATimeAndPayNothing) {
    start();
    main().showRewards();
    main().showRewards();
    wait(1);
    // Two requests give two screens on top of each other. Each tap removes one, so the text is
    // left once and then not at all.
    for (const int left : {1, 0}) {
        tap(main().rewardsScreen->okBtn);
        EXPECT_EQ(std::ranges::count(texts(), "x 20"), left);
    }
    EXPECT_EQ(audio.count("reword"), 2);
    EXPECT_EQ(audio.count("buy"), 2);
    // The sounds of a reward are played twice, but the balance stays at its starting 150.
    EXPECT_EQ(Prefs::gems(), 150);
}

}  // namespace
}  // namespace quintara
