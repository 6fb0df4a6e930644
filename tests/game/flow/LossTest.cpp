/*
 * Plays short levels to a loss and checks what follows: a banner, a timed offer to go on for gems,
 * and, once that is declined or runs out, the result screen. The tests lean on waitUntil, which
 * returns the seconds it waited, so that one call both awaits a screen and measures its delay.
 * Saved values such as gems are set before the level is opened, and the save and the analytics are
 * read after the step that should or should not have changed them.
 */
#include "FlowTest.h"

#include <cmath>
#include <numbers>

#include "game/screens/flow/ContinuePlaying.h"
#include "game/screens/map/Notices.h"

namespace quintara {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

class Loss : public FlowTest {
protected:
    ContinuePlaying& offer() const { return *main().continuePlayingScreen; }

    /// How much of the countdown's pie is green, from its mask: the fan's last point lies at that part of a
    /// turn, clockwise from 12 o'clock.
    double pieFilled() const {
        const std::vector<const Image*> discs = picturesOf(offer(), textures().timerGreenProgress);
        // The green disc is a child of the masked sprite, so the mask is read from its parent.
        const auto* holder = dynamic_cast<const Sprite*>(discs.at(0)->parent());
        const std::vector<Point>& fan = holder->mask.value().polygon;
        const Point toLast = fan.back() - fan.front();
        // With y growing downwards, 3 o'clock is an angle of 0 and gives 0.25, and 12 o'clock
        // gives -0.25 + 0.25 = 0. Between 9 and 12 o'clock the sum is negative, as at half past
        // ten with -0.375 + 0.25 = -0.125; taking off its floor of -1 makes that 0.875. The result
        // stays below 1, so an exactly full turn would read 0.
        const double turns = std::atan2(toLast.y, toLast.x) / (2 * std::numbers::pi) + 0.25;
        return turns - std::floor(turns);
    }
};

TEST_F(Loss, LeadsThroughBannerAndOfferToAResultThatRecordsNothing) {
    play(kLostByMoves);
    // Counted after play(), so that what starting the level writes is left out and the later
    // comparison covers the loss itself.
    const int saves = fileSystem.renames;
    makeMove(*this);
    waitUntil([&] { return shows("YOU ARE OUT\nOF MOVES!"); });
    EXPECT_NEAR(waitUntil([&] { return shows("You are out of moves!"); }), 1.8, 0.05);
    EXPECT_FALSE(main().outMovesMessageScreen);
    EXPECT_NEAR(waitUntil([&] { return shows("14", &offer()); }), 1.5, 0.05);
    // Measured from the moment the number turns to 14. With the 1.5 seconds before it, an
    // unanswered offer lasts about 15.5 seconds.
    EXPECT_NEAR(waitUntil([&]() -> bool { return main().gameResultScreen; }), 14, 0.25);

    wait(1);
    EXPECT_THAT(texts(&result()),
                testing::IsSupersetOf({"LEVEL\nFAILED!", "You did not reach the score!", "SCORE: 600"}));
    EXPECT_EQ(audio.count("lose"), 1);
    EXPECT_EQ(fileSystem.renames, saves);
    EXPECT_THAT(
        analytics.named("Level Completed"),
        ElementsAre(ElementsAre(Pair("UserID", ""), Pair("LevelNumber", "8"), Pair("Result", "Lose"),
                                Pair("Score", "600"), Pair("Stars", "0"), Pair("NumberOfMovesLeft", "0"),
                                Pair("EnergyBalanceInBank", "4"), Pair("GemsBalanceInBank", "150"))));

    tap(result().restartBtn);
    EXPECT_FALSE(main().gameResultScreen);
    pressPlay(*this);
    // The first play had left 4, as the event above reports, and this second one takes another.
    // The 600 points of the lost play leave the high score at 0 and the next level closed.
    EXPECT_EQ(savedNumber("life"), 3);
    EXPECT_EQ(savedLevel(kLevel).getInt("highScore"), 0);
    EXPECT_EQ(savedLevel(kLevel + 1).get("type"), "close");
}

TEST_F(Loss, FiveBoughtMovesCanStillWinTheLevel) {
    // Exactly the price of the offer, which must be enough and leave 0.
    setSaved("gems", "65");
    // The target is worth two moves, so the first move loses the level and a single one of the
    // bought moves wins it.
    play({.levelScore = 2 * ShortLevel::kMoveScore});
    makeMove(*this);
    awaitOffer(*this);
    tap(offer().buyBtn);
    EXPECT_EQ(savedNumber("gems"), 0);
    EXPECT_EQ(game().movesLeftText->number(), 5);
    EXPECT_THAT(analytics.named("Extra Moves/Times Used"),
                ElementsAre(ElementsAre(Pair("UserID", ""), Pair("LevelNumber", "8"))));

    // Longer than the whole offer: had its countdown lived on after the purchase, a result would
    // have opened beside the level by now.
    wait(20);
    EXPECT_EQ(main().children().size(), 1U) << "the offer's countdown ended with it";
    makeMove(*this);
    awaitResult(*this);
    EXPECT_EQ(savedLevel(kLevel).getInt("star"), 1);
    EXPECT_EQ(savedNumber("life"), 4);
}

TEST_F(Loss, FifteenSecondsCanBeBoughtEachTimeTheClockRunsOut) {
    play(lostByTime(2));
    waitUntil([&] { return shows("YOU ARE OUT\nOF TIME!"); });
    // The play starts with 150 gems and a purchase takes 65: 150 - 65 = 85, then 85 - 65 = 20. In
    // the second round awaitOffer first lets the bought seconds run out.
    for (const int gemsLeft : {85, 20}) {
        awaitOffer(*this);
        EXPECT_TRUE(shows("15", &offer()));
        EXPECT_TRUE(shows("BUY 15 SECONDS FOR      65"));
        tap(offer().buyBtn);
        EXPECT_EQ(savedNumber("gems"), gemsLeft);
        EXPECT_TRUE(shows("00:15"));
        EXPECT_NEAR(waitUntil([&] { return shows("00:14"); }), 1, 0.05);
    }
    declineOffer(*this);
    EXPECT_EQ(savedNumber("gems"), 20);
    // ElementsAre with one matcher demands a single event, though the clock ran out three times:
    // an offer that is accepted does not report the level as completed.
    EXPECT_THAT(analytics.named("Level Completed"), ElementsAre(Contains(Pair("NumberOfTimesLeft", "0"))));
}

TEST_F(Loss, TooFewGemsHoldTheCountdownWhileTheirNoticeShows) {
    // One gem short of the price, so that buying opens the notice instead.
    setSaved("gems", "64");
    play(kLostByMoves);
    makeMove(*this);
    awaitOffer(*this);
    waitUntil([&] { return shows("12", &offer()); });
    tap(offer().buyBtn);
    // Twice the length of a countdown, so an offer that ran on beneath the notice would have
    // ended. After closing, the next number takes a full second again.
    wait(30);
    tap(main().outOfGems->closeBtn);
    EXPECT_TRUE(shows("12", &offer()));
    EXPECT_NEAR(waitUntil([&] { return shows("11", &offer()); }), 1, 0.05);
    EXPECT_EQ(Prefs::gems(), 64);
    EXPECT_EQ(game().movesLeftText->number(), 0);
}

TEST_F(Loss, ThePieFollowsTheWallClockAndGivesBackEachPauseWithASecondToSpare) {
    setSaved("gems", "64");
    play(kLostByMoves);
    makeMove(*this);
    waitUntil([&]() -> bool { return main().continuePlayingScreen; });
    wait(3);
    EXPECT_NEAR(pieFilled(), 3.0 / 15, 0.01);

    tap(offer().buyBtn);
    wait(30);
    EXPECT_NEAR(pieFilled(), 3.0 / 15, 0.01);
    tap(main().outOfGems->closeBtn);
    // One frame lets the pie be redrawn: 15 - (12 + 1) = 2 seconds are filled.
    wait(GameDriver::kFrameSeconds);
    EXPECT_NEAR(pieFilled(), 2.0 / 15, 0.01) << "twelve seconds were left, and one more is added";

    // The countdown waits in the background, the pie does not.
    background(6);
    wait(GameDriver::kFrameSeconds);
    // The 2 seconds filled before and the 6 in the background make 8.
    EXPECT_NEAR(pieFilled(), 8.0 / 15, 0.01);
    // 8 + 7.5 = 15.5 seconds goes just past the end of the pie.
    wait(7.5);
    const double last = pieFilled();
    EXPECT_GT(last, 0.99);
    wait(1);
    EXPECT_EQ(pieFilled(), last) << "the last picture stays";
    // The number read 13 when the notice opened, as it turns to 14 after 1.5 seconds and then
    // drops once a second. The 7.5 + 1 seconds in the foreground take off 8, those in the
    // background none.
    EXPECT_TRUE(shows("5", &offer())) << "the pie decides nothing";
}

TEST_F(Loss, ToTheJellyfishGetsNoOffer) {
    // The only cell that they can spread to is the last one of the top row.
    playSketch(*this, {.rows = {"JJJJJJr", "#######", ".......", ".......", ".......", ".......", ".......",
                                "rrrrrrr"}});
    makeMove(*this);
    // Waits for whichever screen comes first and not for the result by name, so that an offer in
    // between would fail the next check.
    waitUntil([&] { return main().children().size() > 1; });
    EXPECT_TRUE(main().gameResultScreen);
    EXPECT_TRUE(shows("LEVEL\nFAILED!"));
}

TEST_F(Loss, TheResultTellsWhatWasMissing) {
    const std::map<std::string, std::pair<const char*, const char*>> expected = {
        {"oil", {"You did not clear all the oil slicks!", "1/2"}},
        {"super-oil", {"You did not clear all the super oil slicks!", "0/1"}},
        {"captured", {"You did not save all the exotic fish!", "0/1"}},
        {"grating", {"You did not complete the shark grating!", "0/24"}},
        {"submarines", {"You did not bring down all the submarines!", "0/1"}},
        {"exotic", {"You did not catch all the exotic fish!", "0/1"}},
        {"collect", {"You did not complete the objective!", "3/20"}},
    };
    for (const auto& [name, level] : unreachedGoals()) {
        // at() throws for a name without an entry, so a goal added to unreachedGoals() needs its
        // sentence and counter above. The counter sets what one move reached against what was
        // wanted, such as 3 of 20 for "collect".
        const auto [reason, counter] = expected.at(name);
        startOver();
        play(level);
        makeMove(*this);
        declineOffer(*this);
        EXPECT_TRUE(shows(reason, &result())) << name;
        EXPECT_TRUE(shows(counter, &result())) << name;
    }
}

TEST_F(Loss, EveryThirdResultBringsAnAdvertisementIfTheyAreAllowed) {
    for (const bool allowed : {true, false}) {
        startOver();
        setSaved("adv", allowed ? "true" : "false");
        // Emptied so that the round without permission does not count the advertisement of the
        // round before.
        ads.shown.clear();
        open(kLostByMoves);
        for (int results = 0; results < 3; ++results) {
            pressPlay(*this);
            makeMove(*this);
            declineOffer(*this);
            tap(result().restartBtn);  // A result that is left early counts all the same.
        }
        // The two waits bracket the delay: nothing has come 4.2 seconds after the third result was
        // left, and one advertisement has by 4.6.
        wait(4.2);
        EXPECT_THAT(ads.shown, SizeIs(0));
        wait(0.4);
        // A single request carries both flags, hence one element with the two bits combined.
        EXPECT_EQ(ads.shown,
                  allowed ? std::vector{Ads::kInterstitial | Ads::kVideo} : std::vector<unsigned>{});
    }
}

}  // namespace
}  // namespace quintara
