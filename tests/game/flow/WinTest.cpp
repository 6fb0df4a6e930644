/*
 * Wins short levels and compares the result panel with the save: stars, gems, energy, records and
 * the way on to the next level or to the gate before it. A play scores 600 points, and the tests
 * set star thresholds or an earlier record around that number. Each round of a table begins with
 * startOver() and then edits the level or the save, because the edits must be in place before the
 * level is played.
 */
#include "FlowTest.h"
#include "game/screens/map/UnlockNextArea.h"
#include "harness/Online.h"

namespace quintara {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;
using testing::Pointwise;

class Win : public FlowTest {
protected:
    /// How many pictures of that texture show on the result panel.
    int shown(const Texture& texture) const { return countPictures(result(), texture); }
};

TEST_F(Win, PaysByTheStarsOfThePlayAndOpensTheNextLevel) {
    struct Case {
        std::array<int, 3> starScores;
        int stars, gems, energy;
    };
    // At 600 points a threshold of 601 is missed and one of 600 is met. The gems are those of the
    // star count reached and not a sum, so two stars give 7 and not 5 + 7. Energy is 4 once the
    // play has started, and three stars give one back.
    for (const auto& [starScores, stars, gems, energy] : {Case{{601, 700, 800}, 0, 0, 4},
                                                          {{600, 601, 800}, 1, 5, 4},
                                                          {{1, 600, 601}, 2, 7, 4},
                                                          {{1, 2, 600}, 3, 11, 5}}) {
        SCOPED_TRACE(stars);
        startOver();
        // No reward here is the sum of others, so a payment for the wrong count, or for several at
        // once, shows up.
        editLevel([](const Xml& record) {
            record.child("info").set("star1Gems", 5);
            record.child("info").set("star2Gems", 7);
            record.child("info").set("star3Gems", 11);
        });
        win({.starScores = starScores});
        EXPECT_EQ(savedLevel(kLevel).getInt("star"), stars);
        // Even without a star a win records its score and opens the next level.
        EXPECT_EQ(savedLevel(kLevel).getInt("highScore"), 600);
        EXPECT_EQ(savedLevel(kLevel + 1).get("type"), "open");
        EXPECT_EQ(savedNumber("gems"), kGems + gems);
        EXPECT_EQ(savedNumber("life"), energy);

        wait(1);
        const UITextures& t = textures();
        EXPECT_EQ(shown(t.star1Texture) + shown(t.star2Texture) + shown(t.star3Texture), stars);
        EXPECT_TRUE(shows("SCORE 600"));
        // Compared with a condition so that the lines must also be absent: no rewards without a
        // star, and no energy below three.
        EXPECT_EQ(shows("Rewards:"), stars > 0);
        EXPECT_EQ(shows("+" + std::to_string(gems) + " Gems"), stars > 0);
        EXPECT_EQ(shows("+1 Energy"), stars == 3);
    }
    // The last event belongs to the last case: 150 + 11 = 161 gems and 4 + 1 = 5 energy, so the
    // balances are those after the reward.
    EXPECT_THAT(analytics.named("Level Completed").back(),
                ElementsAre(Pair("UserID", ""), Pair("LevelNumber", "8"), Pair("Result", "Win"),
                            Pair("Score", "600"), Pair("Stars", "3"), Pair("NumberOfMovesLeft", "0"),
                            Pair("EnergyBalanceInBank", "5"), Pair("GemsBalanceInBank", "161")));
}

TEST_F(Win, TheStarsPopInOneAfterTheOtherEachFromALargerCopy) {
    play(kThreeStars);
    makeMove(*this);
    waitUntil([&]() -> bool { return main().gameResultScreen; });

    std::vector<const Image*> stars;
    std::vector<double> waits, firstWidths;
    for (const Texture& star : {textures().star1Texture, textures().star2Texture, textures().star3Texture}) {
        // A wait starts where the one before ended, so the three expected values are gaps: the
        // third star comes 0.5 + 0.3 + 0.3 = 1.1 seconds after the panel.
        waits.push_back(waitUntil([&] { return shown(star) == 1; }));
        stars.push_back(picturesOf(result(), star).front());
        // Taken as soon as the star shows, while it is still large. The pointer is kept so that
        // the same picture can be measured again once it has settled.
        firstWidths.push_back(stars.back()->width());
    }
    wait(0.3);
    EXPECT_THAT(waits, Pointwise(DoubleNear(0.05), {0.5, 0.3, 0.3}));
    EXPECT_NEAR(firstWidths[0] / stars[0]->width(), 2, 0.3);
    EXPECT_NEAR(firstWidths[1] / stars[1]->width(), 2, 0.3);
    // The third star is held against the settled width of the second, not against its own.
    EXPECT_NEAR(firstWidths[2] / stars[1]->width(), 3, 0.3);
}

TEST_F(Win, AReplayPaysAgainAndOnlyRaisesTheRecords) {
    struct Case {
        int earlierBest, best, badges;
    };
    // The badge needs an earlier best that is above 0 and beaten: 599 earns it, while a first
    // score, an equal 600 and a higher 601 do not.
    for (const auto [earlierBest, best, badges] :
         {Case{0, 600, 0}, {599, 600, 1}, {600, 600, 0}, {601, 601, 0}}) {
        SCOPED_TRACE(earlierBest);
        startOver(kLevel);
        editLevel([score = earlierBest](const Xml& record) { record.set("highScore", score); });
        win();
        EXPECT_EQ(savedLevel(kLevel).getInt("highScore"), best);
        // A play with the default settings earns one star, so these three were there before and
        // must not be lowered.
        EXPECT_EQ(savedLevel(kLevel).getInt("star"), 3);
        EXPECT_EQ(savedNumber("gems"), kGems + 1);
        EXPECT_EQ(shown(textures().bestResultIcon), badges);
    }
}

TEST_F(Win, RestartAndHomeLeaveTheMarkerWhereItIs) {
    win();
    tap(result().restartBtn);
    EXPECT_TRUE(shows("LEVEL 8", &panel()));
    pressPlay(*this);
    makeMove(*this);
    awaitResult(*this);
    tap(result().homeBtn);
    EXPECT_TRUE(showsOnlyMap());
    // Two plays have taken one energy each, and a win with one star gives none back.
    EXPECT_EQ(savedNumber("life"), 3);
    EXPECT_TRUE(savedLevel(kLevel).getFlag("currentLevel"));
}

TEST_F(Win, NextGoesOnUnlessAGateIsInTheWay) {
    struct Case {
        const char* name;
        int level, earlierStars;  // The win adds one.
        bool bought, opensNext;
        int nextLevel;  // 0: stopped at the gate.
    };
    // The gate after level 20 asks for 40 stars: 38 and the one from this win fall short, 39 and
    // one suffice. With the area bought, level 21 is not yet open after the win, but Next still
    // leads there. After level 140 the way goes back to level 1.
    for (const Case& test : {Case{"within an area", 19, 0, false, true, 20},
                             {"a star short", 20, 38, false, false, 0},
                             {"by this win's star", 20, 39, false, true, 21},
                             {"by gems", 20, 38, true, false, 21},
                             {"after the last", 140, 300, false, false, 1}}) {
        SCOPED_TRACE(test.name);
        startOver(test.level - 1);
        editSave([&](const Xml& prefs) {
            prefs.child("player").set("pack2", test.bought ? 1 : 0);
            int starsLeft = test.earlierStars;
            // Deals the stars out from the first record on, at most three to each: 38 makes twelve
            // records of 3, one of 2 and zeros after that.
            for (const Xml& record : prefs.child("player").children("level")) {
                record.set("star", std::min(3, starsLeft));
                starsLeft -= record.getInt("star");
            }
        });
        // The remainder wraps round after the last level: 19 gives 20, and 140 gives 1.
        ShortLevel().sketch().store(*this, test.level % kLevelCount + 1);
        win({}, test.level);
        EXPECT_EQ(savedLevel(test.level + 1).get("type") == "open", test.opensNext);

        tap(result().nextBtn);
        EXPECT_FALSE(main().gameResultScreen);
        if (test.nextLevel == 0) {
            EXPECT_TRUE(main().levelsScreen);
            EXPECT_EQ(main().unlockNextAreaScreen->type, UnlockAreaType::AREA_2);
        } else {
            EXPECT_TRUE(shows("LEVEL " + std::to_string(test.nextLevel), &panel()));
            EXPECT_TRUE(savedLevel(test.nextLevel).getFlag("currentLevel"));
        }
        // The marker moves on with Next except at the gate, where it stays on the level just won.
        EXPECT_EQ(savedLevel(test.level).getFlag("currentLevel"), test.nextLevel == 0);
    }
}

TEST_F(Win, FiveFriendsAppearEachAfterThePictureOfTheOneBefore) {
    Online online(*this);
    online.withoutUpdate();
    online.connectedEarlier();
    play();
    online.settle();
    // Each friend is added a second time, as a limit of five can be seen only with more than five
    // in the list.
    for (const Xml& user : Prefs::friendsInfo.children("user")) Prefs::friendsInfo.appendCopy(user);
    ASSERT_GT(Prefs::friendsInfo.children("user").size(), 5U);

    // While answers are held back the first friend's picture cannot arrive, so one frame shows and
    // the others wait. Once they are let through, the row fills up to five and stops there.
    online.held = "/";
    makeMove(*this);
    awaitResult(*this);
    EXPECT_EQ(shown(textures().avaBgInScreen), 1);
    online.held.clear();
    online.settle();
    EXPECT_EQ(shown(textures().avaBgInScreen), 5);
    EXPECT_TRUE(shows(Prefs::friendsInfo.child("user").child("name").text(), &result()));
}

}  // namespace
}  // namespace quintara
