/*
 * Plays the game from its first start to the last cup through its touch controls, checking
 * progress in the save. Each round of the main loop starts at an open pre-level panel, goes
 * through win() to the result panel, and relies on goOnFrom() to leave the next level's panel
 * open. Side trips for stars or gems start from the map and return to it. The counters and the
 * list of cups build up over the whole run and feed the closing checks and the summary.
 */
#include <fmt/core.h>

#include "GameTest.h"
#include "game/consts/Prefs.h"
#include "game/screens/aquarium/Achievments.h"
#include "game/screens/aquarium/CongratulationChallenge.h"
#include "game/screens/flow/ChallengeCompleted.h"
#include "game/screens/flow/GameResultScreen.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/map/AddEnergy.h"
#include "game/screens/map/Notices.h"
#include "game/screens/map/UnlockNextArea.h"
#include "harness/AquariumPlay.h"
#include "harness/AutoPlayer.h"
#include "harness/FlowPlay.h"
#include "harness/MapPlay.h"

namespace quintara {
namespace {

/// One player's whole career, by touches alone. The saved file is only ever read.
class WholeGame : public GameTest {
protected:
    static constexpr int kAreaSize = 20;
    static constexpr int kPatience = 60;  ///< Plays of one level, and replays at one gate.

    int totalStars() const {
        int stars = 0;
        for (const Xml& level : savedPlayer().children("level")) stars += level.getInt("star");
        return stars;
    }

    /// From the pre-level panel to the result panel. Answers whether the level was won.
    bool play() {
        waitUntil([&] { return main().gameScreen->isReady(); });
        tap(main().gameBeginScreen->playBtn);
        // Without enough energy the first tap brings up this screen instead of the level, so play
        // is tapped again after the wait. The refused start is not counted, because plays goes up
        // afterwards.
        if (main().addEnergyScreen) {
            waitForEnergy();
            tap(main().gameBeginScreen->playBtn);
        }
        ++plays;
        const auto ending = player.playToResult();
        if (ending == AutoPlayer::Ending::Stuck) {
            throw std::runtime_error(fmt::format("Stuck on level {}", main().currentLevel));
        }
        // Loops because one play may complete several challenges. Each ends either in a rewards
        // screen or in an OK button that can be touched, and what appeared decides how it is
        // accepted.
        while (main().challengeCompleteScreen) {
            waitUntil(
                [&] { return main().rewardsScreen || canTouch(main().challengeCompleteScreen->okBtn); });
            main().rewardsScreen ? acceptChest(*this) : acceptKeys(*this);
        }
        awaitResult(*this);
        return ending == AutoPlayer::Ending::Won;
    }

    /// The first time by watching the countdown; after that the player puts the phone away.
    void waitForEnergy() {
        // The first wait lasts 30 * 60 + 2 = 1802 seconds in the foreground, later ones 5 * 30 *
        // 60 = 9000 in the background. The test finally demands more than one wait, so both
        // branches must have run.
        if (energyWaits++ == 0) {
            wait(30 * 60 + 2);
        } else {
            background(5 * 30 * 60);
        }
        tap(main().addEnergyScreen->closeBtn);
    }

    void win() {
        // Leaves the result panel of the won level open. The sixtieth loss in a row throws instead
        // of restarting, which keeps a hopeless level from looping forever.
        for (int tries = 1; !play(); ++tries) {
            if (tries == kPatience)
                throw std::runtime_error(fmt::format("Level {} is too hard", main().currentLevel));
            tap(main().gameResultScreen->restartBtn);
        }
    }

    /// From the map and back to it.
    void replay(int level) {
        openPanel(*this, level);
        win();
        tap(main().gameResultScreen->homeBtn);
    }

    /// Goes round the levels won so far that still have a star to give.
    void replayForStars(int lastWon, int wanted) {
        for (int replays = 0; totalStars() < wanted; ++replays) {
            if (replays == kPatience) throw std::runtime_error(fmt::format("No way to {} stars", wanted));
            do {
                // Steps through 1 to lastWon and wraps: with 20 levels won, 19 gives 20 and 20
                // gives 1. The position is kept between gates. The search ends because goOnFrom()
                // asks for two stars per level, so below that total some level has fewer than
                // three.
                replayed = replayed % lastWon + 1;
            } while (savedLevel(replayed).getInt("star") == 3);
            replay(replayed);
            ++replaysForStars;
        }
    }

    /// From the result panel of a level that was won to the pre-level panel of the next.
    void goOnFrom(int level) {
        // Worked out before the tap as the expected answer: after level 20, 39 stars bar the way
        // and 40 do not.
        const bool barred = level % kAreaSize == 0 && totalStars() < 2 * level;
        tap(main().gameResultScreen->nextBtn);
        ASSERT_EQ(static_cast<bool>(main().unlockNextAreaScreen), barred) << "after level " << level;
        if (!barred) return;
        wait(1);
        tap(main().unlockNextAreaScreen->closeBtn);
        replayForStars(level, 2 * level);
        openPanel(*this, level + 1);
    }

    /// Wins the first level again and again for its gems.
    void earn(int gems) {
        if (savedPlayer().getInt("gems") >= gems) return;
        openPanel(*this, 1);
        // Every pass ends on a result panel, so either restart or home can be tapped next.
        for (win(); savedPlayer().getInt("gems") < gems; win()) tap(main().gameResultScreen->restartBtn);
        tap(main().gameResultScreen->homeBtn);
    }

    void buy(const std::string& item) {
        buyShopItem(*this, item);
        // Looks again a second after each popup is closed, since another may follow, and returns
        // at the first look that finds none.
        for (wait(1);; wait(1)) {
            if (main().rewardsScreen && canTouch(main().rewardsScreen->okBtn)) {
                tap(main().rewardsScreen->okBtn);
            } else if (main().achievementScreen && canTouch(main().achievementScreen->closeBtn)) {
                tap(main().achievementScreen->closeBtn);
            } else if (main().congratulationChallenge) {
                cups.push_back(main().congratulationChallenge->type);
                tap(main().congratulationChallenge->closeBtn);
            } else {
                return;
            }
        }
    }

    AutoPlayer player{*this, Skill::Good, 2026};
    int plays = 0;
    int energyWaits = 0;
    int replaysForStars = 0;
    int replayed = 0;
    int restarts = 0;
    std::vector<std::string> cups;
};

TEST_F(WholeGame, IsPlayedFromTheFirstStartThroughEveryLevelToTheGoldCup) {
    constexpr int kLevelsBetweenRestarts = 13;
    start();
    openPanel(*this, 1);
    for (int level = 1; level < kLevelCount; ++level) {
        ASSERT_EQ(main().currentLevel, level);
        win();
        ASSERT_NO_FATAL_FAILURE(goOnFrom(level));
        if (level % kLevelsBetweenRestarts == 0) {
            // Restarts fall after levels 13, 26, 39 and so on, alternating between kill and quit
            // and beginning with kill. The open panel is lost, so it is opened again for the next
            // round.
            ++restarts % 2 == 0 ? quit() : kill();
            start();
            openPanel(*this, level + 1);
        }
    }
    win();
    tap(main().gameResultScreen->homeBtn);
    const int playsToTheEnd = plays;

    // The cheapest fish seven times, and every decoration.
    constexpr int kPriceOfTheGoldCup = 7 * 48 + 522 + 1166;
    // 336 for the fish, 522 for the comfort items and 1166 for the beauty items make 2024 gems,
    // without counting on the gems that cups give.
    earn(kPriceOfTheGoldCup);
    enterAquarium(*this);
    const auto beauty = Prefs::selkShopXML.children("beauty");
    const auto comfort = Prefs::selkShopXML.children("comfort");
    // Buying one of each kind per round keeps the three counts equal, so the cups come one at a
    // time and in order.
    for (std::size_t i = 0; i < beauty.size(); ++i) {
        for (const auto& item : {std::string("redFish"), beauty[i].get("type"), comfort[i].get("type")})
            buy(item);
    }
    restart();

    EXPECT_THAT(cups, testing::ElementsAre("Bronze", "Silver", "Gold"));
    EXPECT_EQ(savedPlayer().get("achievment"), "3");
    for (const Xml& level : savedPlayer().children("level")) {
        EXPECT_GT(level.getInt("highScore"), 0) << level.get("num");
    }
    for (int area = 2; area <= 7; ++area)
        EXPECT_EQ(savedPlayer().get(fmt::format("pack{}", area).c_str()), "0");
    EXPECT_GT(energyWaits, 1);

    EXPECT_THAT(device.logLines, testing::IsEmpty());
    fmt::print(
        "{} plays to win every level, {} of them won for stars; {} plays to the gold cup; "
        "{} waits for energy, {} restarts, {} stars\n",
        playsToTheEnd, replaysForStars, plays, energyWaits, restarts + 1, totalStars());
}

}  // namespace
}  // namespace quintara
