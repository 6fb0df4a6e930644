/*
 * Tests the keys that a completed challenge pays: when a challenge counts as done, how keys turn
 * into a chest, and that a run cut short pays exactly what is due. prepare() writes a challenge
 * into the saved record of level 8, and a win then brings up the award before the result. Keys
 * arrive one flight after another, so those still owed have to survive in the save until they are
 * credited. Five keys open a chest and the remainder is carried on.
 */
#include "FlowTest.h"
#include "game/consts/ChallengeType.h"
#include "game/items/Booster.h"
#include "game/screens/flow/ChallengeCompleted.h"

namespace quintara {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int kStarGems = 1;
constexpr int kChestGems = 20;

class KeyAward : public FlowTest {
protected:
    void prepare(ChallengeType type, int param1 = 0, int keyCount = 1, int keysHeld = 0) {
        // Has to come first, because it replaces the saved file that the next steps edit.
        startOver();
        setSaved("keys", std::to_string(keysHeld));
        editLevel([&](const Xml& record) {
            const Xml challenge = record.child("info").append("challenge");
            challenge.set("type", static_cast<int>(type));
            challenge.set("param1", param1);
            challenge.set("keyCount", keyCount);
        });
    }

    // Unlike win(), this returns while the award is still up, so a test can step through it or cut
    // it off.
    void winUpToTheAward() {
        play();
        makeMove(*this);
        waitUntil([&]() -> bool { return main().challengeCompleteScreen; });
    }

    bool isDone() const { return savedLevel(kLevel).getFlag("challengeDone"); }
};

TEST_F(KeyAward, AChallengeIsDecidedAtTheWin) {
    using enum ChallengeType;
    const ShortLevel withCrab{.bottomRows = {"rrrrrrC"}};
    const ShortLevel withJellyfish{.bottomRows = {"rrrrrrJ"}};
    struct Case {
        const char* name;
        ChallengeType type;
        int param1;
        ShortLevel level;
        bool done;
    };
    // Each level is won with a single move, so MOVES passes with 1 and fails with 0. That move
    // does not reach a third star at 601, a level without a crab passes ALL_CRAB_REMOVE, and 77
    // matches no enumerator and leaves the challenge open.
    for (const Case& test : std::initializer_list<Case>{
             {"three stars", STARS, 0, kThreeStars, true},
             {"two stars", STARS, 0, {.starScores = {1, 2, 601}}, false},
             {"any win", WIN_LEVEL, 0, {}, true},
             {"as many moves as allowed", MOVES, 1, {.moves = 3}, true},
             {"a move too many", MOVES, 0, {.moves = 3}, false},
             {"moves on a time level", MOVES, 9, {.moves = 0, .time = 9}, false},
             {"no booster", NO_BOOSTER, 0, {}, true},
             {"no crab", ALL_CRAB_REMOVE, 0, withJellyfish, true},
             {"a crab left", ALL_CRAB_REMOVE, 0, withCrab, false},
             {"no jellyfish", ALL_MEDUSA_REMOVE, 0, withCrab, true},
             {"a jellyfish left", ALL_MEDUSA_REMOVE, 0, withJellyfish, false},
             {"not met in play", CRAB_REMOVE, 1, withCrab, false},
             {"unknown type", ChallengeType{77}, 0, {}, false},
         }) {
        prepare(test.type, test.param1);
        win(test.level);
        EXPECT_EQ(isDone(), test.done) << test.name;
        EXPECT_EQ(main().challengeCompleteScreen != nullptr, test.done) << test.name;
    }

    // The challenge that passed in the table fails once a booster has been used.
    prepare(NO_BOOSTER);
    play();
    tap(barBooster(*this, BoosterType::ADD_MOVES).icon);
    makeMove(*this);
    awaitResult(*this);
    EXPECT_FALSE(isDone());
}

TEST_F(KeyAward, AChallengeMetInAPlayThatIsLostStaysOpen) {
    prepare(ChallengeType::REMOVE_DOUBLE_DIRT, 1);
    play({.levelScore = 0, .bottomRows = {"RrrrrrR"}});
    makeMove(*this);
    declineOffer(*this);
    // Met during play, but the flag in the save waits for a win.
    EXPECT_TRUE(game().challengeComplete);
    EXPECT_FALSE(isDone() || main().challengeCompleteScreen);
}

TEST_F(KeyAward, HoldsTheResultBackUntilItsKeysAreSavedAndIsEarnedOnce) {
    prepare(ChallengeType::WIN_LEVEL, 0, 3);
    winUpToTheAward();
    const ChallengeCompleted& award = *main().challengeCompleteScreen;
    EXPECT_TRUE(isDone());
    // One of the three keys is already on its way, which leaves two.
    EXPECT_TRUE(shows("x 2", &award));
    EXPECT_NEAR(waitUntil([&] { return canTouch(award.okBtn); }), 1.5, 0.06);
    EXPECT_EQ(savedNumber("keys"), 3);
    EXPECT_TRUE(shows("Create 4 Super Fish", &award)) << "level 9's challenge, and not an earlier one";
    EXPECT_FALSE(shows("LEVEL\nCOMPLETE!"));
    EXPECT_EQ(audio.count("win"), 0);
    EXPECT_THAT(analytics.named("Challenge Completed"),
                ElementsAre(ElementsAre(Pair("UserdID", ""), Pair("LevelNumber", "8"),
                                        Pair("KeysEarned", "3"), Pair("GemsEarned", "0"))));

    acceptKeys(*this);
    EXPECT_TRUE(shows("LEVEL\nCOMPLETE!"));
    EXPECT_EQ(audio.count("win"), 1);

    // A second win finds the challenge done: no award comes up and the keys stay at 3.
    win();
    EXPECT_FALSE(main().challengeCompleteScreen);
    EXPECT_EQ(savedNumber("keys"), 3);
}

TEST_F(KeyAward, TheFifthKeyOpensTheChestAndTheRestStartOver) {
    struct Case {
        int held, earned, heldAfter;
        const char* reportedGems;
    };
    // What stays is held plus earned, less five: 3 + 3 leaves 1 and 5 + 2 leaves 2. A keyCount of
    // 0 still pays one key, so 4 + 0 opens the chest as well. The report gives 10 gems in the two
    // cases that land on exactly five.
    for (const auto [held, earned, heldAfter, reportedGems] :
         {Case{4, 1, 0, "10"}, {3, 3, 1, "0"}, {4, 0, 0, "10"}, {5, 2, 2, "0"}}) {
        SCOPED_TRACE(testing::Message() << held << " + " << earned);
        prepare(ChallengeType::WIN_LEVEL, 0, earned, held);
        winUpToTheAward();
        acceptChest(*this);
        acceptKeys(*this);
        EXPECT_EQ(savedNumber("keys"), heldAfter);
        EXPECT_EQ(savedNumber("gems"), kGems + kStarGems + kChestGems);
        EXPECT_EQ(analytics.named("Challenge Completed").back().back().second, reportedGems);
    }
}

TEST_F(KeyAward, ARunThatEndsAtAnyMomentOfItIsCreditedExactlyWhatIsDue) {
    enum Ending { Quit, Crash, KilledInBackground };
    struct Moment {
        int earned;
        bool afterTheChest;
        double seconds;
    };
    // In the first flight and the second, with the chest opening before the last key or after it, under its
    // popup, in the flight after that, and at the end.
    for (const auto [earned, afterTheChest, seconds] : {Moment{3, false, 0.1},
                                                        {3, false, 0.7},
                                                        {3, false, 1.3},
                                                        {2, false, 1.3},
                                                        {3, false, 4},
                                                        {3, true, 0.1},
                                                        {3, true, 1}}) {
        for (const Ending ending : {Quit, Crash, KilledInBackground}) {
            SCOPED_TRACE(testing::Message() << earned << " keys, " << seconds << " s, ending " << ending);
            prepare(ChallengeType::WIN_LEVEL, 0, earned, 3);
            winUpToTheAward();
            if (afterTheChest) acceptChest(*this);
            wait(seconds);
            // A kill in the background is preceded by the deactivation, whereas a crash comes
            // without notice.
            if (ending == KilledInBackground) application().deactivate();
            ending == Quit ? quit() : kill();

            // After Quit the save must be right without another start, while the other endings are
            // settled by the first start. The second pass shows that a further start pays nothing
            // twice.
            for (int starts = 0; starts < 2; ++starts) {
                if (ending != Quit || starts > 0) start();
                kill();
                // Three keys were held, so 3 + earned - 5 = earned - 2 remain after the chest. The
                // gems come to 150 + 1 + 20 = 171 whatever the moment.
                EXPECT_EQ(savedNumber("keys"), earned - 2);
                EXPECT_EQ(savedNumber("gems"), kGems + kStarGems + kChestGems);
            }
        }
    }
}

TEST_F(KeyAward, GoesOnAfterAStayInTheBackground) {
    prepare(ChallengeType::WIN_LEVEL, 0, 3);
    winUpToTheAward();
    wait(0.7);
    background(60);
    // One key is in the save after the stay, and the other two follow once play resumes. By then
    // nothing may be left as due, or a later start would have keys to pay again.
    EXPECT_EQ(savedNumber("keys"), 1);
    acceptKeys(*this);
    EXPECT_EQ(savedNumber("keys"), 3);
    EXPECT_FALSE(savedPlayer().has("keysDue"));
}

}  // namespace
}  // namespace quintara
