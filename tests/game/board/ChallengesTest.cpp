/*
 * Sets a challenge on the plain level, plays a short script and checks whether the challenge was
 * met. A test that needs one calls arm first, which writes type and numbers into the level's
 * record, and then play, which starts that level. The outcome is read from the level screen during
 * play, or from the saved record once the end sequence is over.
 */
#include "BoardTest.h"
#include "game/rules/ChallengeRecords.h"

namespace quintara {
namespace {

using Params = std::array<int, 3>;

class ChallengesInPlay : public BoardTest {
protected:
    void arm(int type, const Params& params) {
        // One test kills the game before each case, so it may have to be started again before the
        // record is touched.
        if (!isRunning()) start();
        const Xml record = Prefs::level(kPlainLevel);
        const Xml challenge = ChallengeRecords::challengeOf(record);
        ASSERT_TRUE(challenge);
        // A case that was met earlier may have left the flag set, which would make the next one
        // look met as well.
        record.setFlag("challengeDone", false);
        challenge.set("type", type);
        // Numbers that a case leaves out are zero: {2} is written as 2, 0, 0.
        for (int i = 0; i < 3; ++i) challenge.set(("param" + std::to_string(i + 1)).c_str(), params[i]);
    }

    /// A script that draws the same line some times.
    std::function<void()> lines(Sketch sketch, Spots line, int times = 1) {
        // Sketch and line are captured by value, because the script runs long after the arguments
        // of this call are gone.
        return [this, sketch, line, times] {
            play(sketch);
            for (int i = 0; i < times; ++i) move(line);
        };
    }
};

TEST_F(ChallengesInPlay, EachCountedTypeIsMetAtItsNumberAndNotOneShortOfIt) {
    const Spots four = straight({0, 0}, 4);
    const auto fireSuperFish = [&] {
        // The four rows put on top move this sketch down to row 4, so the super fish sits in
        // column 0 of that row and the next line sets it off.
        playWithSuperFish({{"rrr----"}}, {{{0, 4}, BonusType::VERTICAL}});
        move(straight({0, 4}, 3));
    };
    const auto waitAndDraw = [&] {
        play({{"rrr...."}, {{"moves", 0}, {"time", 60}}});
        // The same wait meets 3, 1, 4 and misses 3, 1, 3.
        wait(4.1);
        move(topThree);
    };
    const auto buildGrating = [&] {
        play({{"???????", "???????", "???????", "???????", "???????", "???????", "?????S?"},
              {{"redFish", 0}}});
        while (view().progress < 24) move(snake(0, 35));
    };
    // The submarine drawn in the last row arrives, while the declared one is due only at 99, so
    // the script brings in just one.
    Sketch submarine{std::vector<std::string>(8, "......."), {}, "<bathyscaphe name='a' create='99'/>"};
    submarine.rows[0] = "rrr....";
    submarine.rows[7] = "U......";

    struct Case {
        int type;
        Params met, missed;
        std::function<void()> script;
    };
    // Each pair lies on both sides of what the script does. Four fish score 3 * 200 + 250 = 850,
    // so type 3 is met at 850 and missed at 851. Some numbers are upper limits instead: type 2
    // wins 1200 points in two moves of 600, so 2 is met and 1 is missed.
    const Case cases[] = {
        {2, {2}, {1}, lines({{"rrr...."}, {{"levelScore", 1200}}}, topThree, 2)},
        {3, {1, 850}, {1, 851}, lines({{"rrrr..."}}, four, 2)},
        {3, {1, 850}, {5, 850}, lines({{"rrrr..."}}, four)},
        {4, {2}, {3}, lines({{"rrrC...", "C......"}}, topThree)},
        {5, {2}, {3}, lines({{"rrrJ...", "J......"}}, topThree)},
        {6, {6, 1}, {7, 1}, lines({{"rrr...."}}, topThree, 2)},
        {6, {3, 1}, {3, 2}, lines({{"rrr...."}}, topThree)},
        {7, {1}, {2}, fireSuperFish},
        {12, {3, 1, 4}, {3, 1, 3}, waitAndDraw},
        {13, {2}, {3}, lines({{"rrrrrrr", "rrrrrrr"}}, snake(0, 10))},
        {14, {1}, {0}, lines({{"rre...e"}, {}, "", 3}, topThree)},
        {15, {2}, {1}, lines({{"rrc...c"}, {}, "", 6}, topThree, 2)},
        {16, {3}, {1}, buildGrating},
        {17, {1, 1}, {2, 1}, lines(submarine, topThree)},
        {17, {1, 1}, {1, 0}, lines(submarine, topThree)},
        {18, {2}, {3}, lines({{"RRr...R"}}, topThree)},
        {19, {2}, {3}, lines({{"RRr...R"}}, topThree)},
        {20, {4, 1}, {5, 1}, lines({{"rrrr..."}}, four, 2)},
    };
    for (const auto& [type, met, missed, script] : cases) {
        for (const bool shouldMeet : {true, false}) {
            arm(type, shouldMeet ? met : missed);
            script();
            EXPECT_EQ(game().challengeComplete, shouldMeet) << "type " << type;
            // The sound must come once, even where the script draws its line again after the
            // challenge is met.
            EXPECT_EQ(audio.count("challengeshow"), shouldMeet ? 1 : 0) << "type " << type;
        }
    }
}

TEST_F(ChallengesInPlay, OneThatIsBoundToMovesIsNeverMetOnATimeLevel) {
    // Type 14 is met with 1 in the table above, so 99 leaves ample room. The progress of 3 shows
    // that the line did its work and that the clock alone makes the difference.
    arm(14, {99});
    play({{"rre...e"}, {{"moves", 0}, {"time", 60}}, "", 3});
    move(topThree);
    EXPECT_EQ(view().progress, 3);
    EXPECT_FALSE(game().challengeComplete);
}

TEST_F(ChallengesInPlay, TheOtherTypesAreJudgedByWhatThePlayLeaves) {
    struct Case {
        int type;
        const char* row;
        int star3Score;
        bool boosted, met;
    };
    // A line of three scores 600, which reaches a third star at 600 but not at 601. For types 10
    // and 11 the blocker either touches the line and goes, or stands one cell off and stays.
    const Case cases[] = {
        {1, "rrr....", 600, false, true},   {1, "rrr....", 601, false, false},
        {8, "rrr....", 601, true, true},    {9, "rrr....", 601, false, true},
        {9, "rrr....", 601, true, false},   {10, "rrrC...", 601, false, true},
        {10, "rrr.C..", 601, false, false}, {11, "rrrJ...", 601, false, true},
        {11, "rrr..J.", 601, false, false},
    };
    for (const auto& [type, row, star3Score, boosted, met] : cases) {
        kill();
        arm(type, {});
        play({{row},
              {{"moves", 1},
               {"levelScore", 600},
               {"star1Score", 1},
               {"star2Score", 2},
               {"star3Score", star3Score}}});
        if (boosted) tapBooster(BoosterType::ADD_SCORE);
        drawLine(*this, topThree);
        // The first report announces the win and the second comes when the end sequence is over;
        // the flag is read after that.
        awaitReport(2);
        EXPECT_EQ(Prefs::level(kPlainLevel).getFlag("challengeDone"), met) << "type " << type << ", " << row;
    }
}

TEST_F(ChallengesInPlay, TheFishingTimeCountsForNothing) {
    // One red line misses a second number of 2, as the table above shows, so only fish taken in
    // the fishing time could meet this.
    arm(6, {1, 2});
    play({{"rrr...."}, {{"levelScore", 600}}});
    drawLine(*this, topThree);
    awaitReport(2);
    EXPECT_FALSE(game().challengeComplete);
}

TEST_F(ChallengesInPlay, TheOpeningBannerSaysNewOnTheFirstPlayOnly) {
    for (const char* label : {"NEW", "LVL"}) {
        play({{"rrr...."}});
        wait(1);
        EXPECT_TRUE(showsText(label));
        // Together with the second waited above, the banner is gone about two seconds after the
        // start.
        EXPECT_THAT(waitUntil([&] { return !showsText(label); }), about(1));
    }
}

}  // namespace
}  // namespace quintara
