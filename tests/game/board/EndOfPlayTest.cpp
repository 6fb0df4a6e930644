// Moves, time, running out, and the end sequence.

#include "BoardTest.h"
#include "game/screens/flow/PauseScreen.h"

namespace quintara {
namespace {

using EndOfPlay = BoardTest;

// Zero moves make it a level against the clock. The default goal is far beyond what a few lines
// score, so no test wins by accident.
Sketch timed(int seconds, int levelScore = 900'000) {
    return {{"rrr...."}, {{"moves", 0}, {"time", seconds}, {"levelScore", levelScore}}};
}

TEST_F(EndOfPlay, MovesWarnAtFiveAndRunOutASecondAfterTheLast) {
    play({{"rrr...."}, {{"moves", 7}}});
    // `left` is what remains after the move. The warning comes at 5 and the count then stays at 1
    // down to the last move, so it is not repeated.
    for (int left = 6; left > 0; --left) {
        move(topThree);
        EXPECT_EQ(audio.count("move_warning"), left <= 5 ? 1 : 0);
    }
    drawLine(*this, topThree);
    EXPECT_FALSE(canTouch(game().pauseBtn));
    EXPECT_THAT(awaitReport(), about(1));
    EXPECT_TRUE(game().gameTimeOver && !game().successComplete);
}

TEST_F(EndOfPlay, TimeWarnsAtFifteenAndTakesTheLineFromUnderTheFinger) {
    play(timed(17));
    // From 17 seconds down to 15 takes two.
    EXPECT_THAT(waitUntil([&] { return audio.count("time_warning") == 1; }), about(2));
    EXPECT_TRUE(showsText("00:15"));
    traceLine(*this, topThree);
    EXPECT_THAT(awaitReport(), about(15 + 1.5));
    EXPECT_EQ(lineLength(), 0);
    // The finger is still down although its line was taken away. Moving on and letting go must not
    // bring the line back to score.
    moveTo(at(1, 0).center);
    release();
    EXPECT_EQ(game().scoreCount, 0);
}

TEST_F(EndOfPlay, AMoveUnderWayWhenTimeIsUpIsPlayedOut) {
    for (const auto& [levelScore, won] : {std::pair{600, true}, {601, false}}) {
        play(timed(1, levelScore));
        // The clock reaches zero after 1 second and the loss is reported 1.5 later, so at 2.4 the
        // line starts a tenth of a second before the end.
        wait(2.4);
        drawLine(*this, topThree);
        EXPECT_THAT(awaitReport(), about(won ? 0.5 : kMoveSeconds));
        // Long enough for a late report of the lost time to show as a second one, but too short
        // for the one that closes the end sequence.
        wait(0.9);
        EXPECT_EQ(game().successComplete, won);
        EXPECT_EQ(reports, 1);
    }
}

TEST_F(EndOfPlay, TheClockStandsInTheBackgroundAndUnderAPauseFromTheIntro) {
    Sketch sketch = timed(60);
    // A ninth row is one more than the window shows, which gives the level an intro.
    sketch.rows.resize(9, ".......");
    play(sketch);
    tap(game().pauseBtn);
    wait(10);
    EXPECT_EQ(game().timeLeft, 60);
    tap(main().pauseScreen->resumeGameBtn);
    // The ten paused seconds outlast the intro, so the clock runs at once, from 60 to 58. In the
    // second play the pause lasts one second, the intro is still running, and two seconds later
    // the clock stands at 60.
    wait(2);
    EXPECT_EQ(game().timeLeft, 58);

    application().deactivate();
    EXPECT_TRUE(audio.sounding().empty());
    wait(5);
    audio.clear();
    application().activate();
    EXPECT_EQ(game().timeLeft, 58);
    EXPECT_THAT(audio.started(), testing::ElementsAre("game_music")) << "the level's own track comes back";

    play(sketch);
    tap(game().pauseBtn);
    wait(1);
    tap(main().pauseScreen->resumeGameBtn);
    wait(2);
    EXPECT_EQ(game().timeLeft, 60) << "resumed while the intro still runs";
}

TEST_F(EndOfPlay, FishingTimeTurnsWhatIsLeftIntoWavesOfFour) {
    constexpr double kToMessageEnd = 1 + 1.25;
    constexpr double kToFirstWave = kToMessageEnd + 1.3;
    const auto moves = [](int count) { return Sketch{{"rrr...."}, {{"moves", count}, {"levelScore", 600}}}; };
    // Seven moves left make a wave of four and one of three: 3.55 + 2.75 + 2.5 = 8.8 seconds. On
    // the clock, 9 seconds earn no token and 37 earn three, which is one wave.
    const std::tuple<Sketch, int, int, double> cases[] = {
        {moves(1), 0, 0, kToMessageEnd},
        {moves(8), 7, 7, kToFirstWave + 2.75 + 2.5},
        {timed(9, 600), 9, 0, kToFirstWave},
        {timed(37, 600), 37, 3, kToFirstWave + 2.5},
    };
    for (const auto& [sketch, left, tokens, seconds] : cases) {
        play(sketch);
        drawLine(*this, topThree);
        awaitReport();
        EXPECT_THAT(awaitReport(2), about(seconds)) << left;
        EXPECT_EQ(game().originLeftMoves, left);
        EXPECT_EQ(audio.count("fishing_time_bonus"), tokens);
    }
}

TEST_F(EndOfPlay, FishingTimeEndsHoweverManyMovesAreLeft) {
    play({{"rrr...."}, {{"moves", 2'000'000'000}, {"levelScore", 600}}});
    drawLine(*this, topThree);
    // The tokens stop at 200, which is fifty waves: 3.55 + 49 * 2.75 + 2.5 comes to about 141
    // seconds, inside this limit.
    waitUntil([this] { return reports == 2; }, 180);
    EXPECT_EQ(audio.count("fishing_time_bonus"), 200);
}

TEST_F(EndOfPlay, ACrossScoresItsRowAndColumnAndTheBonusEndsWithoutFish) {
    play({{"rrr...."}, {{"moves", 2}, {"levelScore", 600}}});
    drawLine(*this, topThree);
    awaitReport(2);
    // A cross covers 7 + 8 - 1 = 14 cells of the window. Its own fish brings 2500 and the thirteen
    // others 250 each, on top of 600 for the line.
    EXPECT_EQ(game().scoreCount, 600 + 2500 + 13 * 250);

    Sketch bare{std::vector<std::string>(8, "-------"), {{"levelScore", 600}}};
    // After the line the green fish is the last one. It brings 2500 once, and the moves that find
    // no fish must still run down to zero.
    bare.rows[7] = "rrr-g--";
    play(bare);
    drawLine(*this, straight({0, 7}, 3));
    awaitReport(2);
    EXPECT_TRUE(movesLeft() == 0 && game().scoreCount == 600 + 2500);
}

TEST_F(EndOfPlay, ALineStillHeldAtTheEndSequenceIsDropped) {
    play({{"rrr...."}, {{"levelScore", 600}}});
    move(topThree);
    // The level is won but takes input until the end sequence begins, so a second line can be
    // under the finger by then. Had it been played, 18 moves would be left.
    traceLine(*this, topThree);
    waitUntil([&] { return audio.count("levelcomplete") == 1; });
    release();
    EXPECT_TRUE(movesLeft() == 19 && lineLength() == 0);
}

TEST_F(EndOfPlay, LeavingInTheMiddleOfAMoveEndsAllOfItAndNothingElse) {
    play({{"rrrrrrr"}, {{"levelScore", 600}}});
    drawLine(*this, straight({0, 0}, 7));
    wait(0.6);
    bool called = false;
    // This call belongs to the main screen, not to the level, so it must still come when the
    // level's own steps are dropped.
    main().tweens().after(main(), 1, [&] { called = true; });
    main().showLevels();
    audio.clear();
    wait(10);
    EXPECT_TRUE(called && !main().gameResultScreen);
    EXPECT_THAT(audio.started(), IsEmpty());
}

}  // namespace
}  // namespace quintara
