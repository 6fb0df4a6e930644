/*
 * Photographs the screens around a level: the panel before it, the pause, the offer to go on, and
 * the lost, won and challenge results. `visit` prepares the save and a short level, then starts
 * the game and opens the level's panel; `playOneMove` goes on from there through PLAY and a single
 * move. The ShortLevel decides what that move leads to, so an outcome is chosen by its limits and
 * goals. Each visit begins with a fresh start of the game, so one tour can show several outcomes.
 */
#include "game/items/Booster.h"
#include "game/screens/flow/ChallengeCompleted.h"
#include "game/screens/flow/ContinuePlaying.h"
#include "game/screens/flow/ExitLevelConfirm.h"
#include "game/screens/flow/GameResultScreen.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/flow/PauseScreen.h"
#include "game/screens/level/Game.h"
#include "harness/FlowPlay.h"
#include "harness/MapPlay.h"
#include "harness/Online.h"
#include "screenshots/Tour.h"

namespace quintara {
namespace {

// Neither has a lesson; the first has the challenge "Beat any Level", and the second none.
constexpr int kChallengeLevel = 6;
constexpr int kLevel = 8;
constexpr double kStarsSeconds = 1;

/// Starts the game of a player who has won the first levels with two stars, and opens `level` as `file`.
void visit(GameDriver& game, const ShortLevel& file, int level = kLevel) {
    // Save and level file are written while no game runs, so that the start below comes up with
    // them.
    if (game.isRunning()) game.quit();
    // Progress reaches to `kLevel` whatever level is opened, so `level` should not lie beyond it;
    // the tours pass 2, 6 and 8.
    prepareProgress(game, kLevel, 2);
    game.setSaved("life", "4");
    // The device's own clock, turned from milliseconds to seconds.
    game.setSaved("refillLifeDate", std::to_string(game.device.wallClockMs() / 1000));
    file.sketch().store(game, level);
    game.start();
    openPanel(game, level);
}

// Returns right after the move. The caller waits for what follows, with `awaitResult`,
// `declineOffer` or a `waitUntil` of its own.
void playOneMove(GameDriver& game, const ShortLevel& file, int level = kLevel) {
    visit(game, file, level);
    pressPlay(game);
    makeMove(game);
}

const Tour panel("flow-panel", [](GameDriver& game, const Shoot& shoot) {
    visit(game, {.moves = 20, .levelScore = 12000}, 2);
    shoot("with-challenge");
    game.tap(game.main().gameBeginScreen->medusaBooster);
    shoot("booster-locked");

    visit(game, {.moves = 0,
                 .time = 90,
                 .levelScore = 0,
                 .elements = R"(<redFish count="3" combination="5"/><crab posX="3" posY="3"/>)"});
    shoot("time-level");
    game.tap(game.main().gameBeginScreen->addTimeBooster);
    shoot("booster-for-sale");
});

const Tour pause("flow-pause", [](GameDriver& game, const Shoot& shoot) {
    visit(game, {.moves = 20});
    pressPlay(game);
    game.tap(game.main().gameScreen->pauseBtn);
    shoot("panel");
    game.tap(game.main().pauseScreen->homeBtn);
    shoot("exit");
    // Backs out of the exit question, to reach the restart button on the pause panel.
    game.tap(game.main().exitConfirmWin->backBtn);
    game.tap(game.main().pauseScreen->restartBtn);
    shoot("restart");
});

const Tour runningOut("flow-out-of", [](GameDriver& game, const Shoot& shoot) {
    // With one move, `playOneMove` uses it up; with none, the 3 seconds run out instead. The
    // pair's type is spelt out so that `name` is a string and can be joined to the suffixes.
    for (const auto& [name, moves] : {std::pair<std::string, int>{"moves", 1}, {"time", 0}}) {
        playOneMove(game, {.moves = moves, .time = 3, .levelScore = ShortLevel::kOutOfReach});
        game.waitUntil([&]() -> bool { return game.main().outMovesMessageScreen; });
        game.wait(1);
        shoot(name + "-banner");
        // 5 seconds for "moves", 12 for "time".
        game.wait(moves > 0 ? 5 : 12);
        shoot(name + "-offer");
    }
});

const Tour lost("flow-lost", [](GameDriver& game, const Shoot& shoot) {
    const auto lose = [&](const std::string& name, const ShortLevel& file) {
        playOneMove(game, file);
        declineOffer(game);
        shoot(name);
    };
    // No single move reaches this score, so the level is lost on score alone; the loop below loses
    // on one goal after another.
    lose("score", {.levelScore = ShortLevel::kOutOfReach});
    for (const auto& [name, level] : unreachedGoals()) lose(name, level);
});

const Tour won("flow-won", [](GameDriver& game, const Shoot& shoot) {
    const auto win = [&](const std::string& name, const ShortLevel& file) {
        playOneMove(game, file);
        awaitResult(game);
        // The result is there before its stars have finished, so the picture waits for them.
        game.wait(kStarsSeconds);
        shoot(name);
    };
    win("no-star", {.starScores = {700, 800, 900}});
    win("one-star", {.levelScore = 0, .elements = R"(<fish posX="1" posY="7" crown="1"/>)"});
    // The third threshold cannot be met, so two stars are the most this level gives.
    win("two-stars", {.levelScore = 0,
                      .starScores = {1, 2, ShortLevel::kOutOfReach},
                      .elements = R"(<redFish count="3" combination="1"/>)"});
    win("best-result", {.moves = 5, .starScores = {1, 2, 3}});

    // The online side is set up between two runs; `visit` then starts the game with it in place.
    game.quit();
    Online online(game);
    online.withoutUpdate();
    online.connectedEarlier();
    win("with-friends", {.moves = 5, .levelScore = 0, .starScores = {1, 2, 3}, .bottomRows = {"RRRrrrr"}});
});

const Tour keys("flow-keys", [](GameDriver& game, const Shoot& shoot) {
    // Saved ahead of the start inside `playOneMove`.
    game.setSaved("keys", "4");
    playOneMove(game, {}, kChallengeLevel);
    game.waitUntil([&]() -> bool { return game.main().challengeCompleteScreen; });
    // Times run on from the moment the screen appears: 0.15, 1.45 and 2.45 seconds.
    game.wait(0.15);
    shoot("flying");
    game.wait(1.3);
    shoot("chest");
    game.wait(1);
    shoot("rewards");
    acceptChest(game);
    game.wait(0.3);
    shoot("next-sliding");
    game.wait(1);
    shoot("next-challenge");
});

}  // namespace
}  // namespace quintara
