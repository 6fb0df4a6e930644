/*
 * Plays levels unattended: it reads the board's view, has the line chooser pick a line and draws
 * it with timed touches. playToResult repeats this until the result panel exists, closing the
 * offer to continue on the way. tryLevel wraps it all in a game of its own and gathers the outcome
 * from the level and its saved record.
 */
#include "harness/AutoPlayer.h"

#include "game/consts/Prefs.h"
#include "game/items/MenuButtons.h"
#include "game/screens/flow/ContinuePlaying.h"
#include "game/screens/level/Game.h"
#include "harness/FlowPlay.h"
#include "harness/MapPlay.h"

namespace quintara {
namespace {

/// Longer than any level's clock with the end sequence after it.
constexpr double kStuckSeconds = 300;
constexpr double kGlanceSeconds = 0.1;

}  // namespace

bool AutoPlayer::isPlaying() const {
    const Game& level = *game_.main().gameScreen;
    return !level.successComplete && !level.gameTimeOver && !level.ohNo;
}

bool AutoPlayer::move() {
    game_.wait(kThinkSeconds);
    // Read after the pause, because the game runs on meanwhile and the level may have ended or
    // stopped taking input.
    const PlayView view = game_.main().gameScreen->view();
    if (!isPlaying() || !view.inputOn) return false;
    const LineChooser::Line line = chooser_.choose(view);
    if (line.empty()) return false;

    for (const int index : line) {
        if (index == line.front()) {
            game_.press(view.cells[index].center);
        } else {
            game_.moveTo(view.cells[index].center);
        }
        // The pause follows the press and each move, so a line of five fish takes about half a
        // second before the finger lifts.
        game_.wait(kSecondsPerFish);
    }
    game_.release();
    return true;
}

AutoPlayer::Ending AutoPlayer::playToResult() {
    const Main& main = game_.main();
    const Game& level = *main.gameScreen;
    // A reference, so that it follows the device's clock as frames pass.
    const double& now = game_.device.unixSeconds;

    // A move that took always scores.
    int score = level.scoreCount;
    double scoredAt = now;
    while (!main.gameResultScreen) {
        if (level.scoreCount != score) {
            score = level.scoreCount;
            scoredAt = now;
        }
        // Each change of the score starts the 300 seconds afresh, so a player whose lines are all
        // refused ends as Stuck and does not loop forever.
        if (now - scoredAt > kStuckSeconds) return Ending::Stuck;

        if (main.continuePlayingScreen) {
            game_.tap(main.continuePlayingScreen->closeBtn);
        } else if (isPlaying() && level.view().inputOn) {
            move();
        } else {
            game_.wait(kGlanceSeconds);
        }
    }
    return level.successComplete ? Ending::Won : Ending::Lost;
}

void beginFirstPlay(GameDriver& game, int level) {
    prepareProgress(game, level - 1);
    game.start();
    openPanel(game, level);
    pressPlay(game);
}

Trial tryLevel(int level, Skill skill, std::uint64_t seed) {
    GameDriver game({}, seed);
    game.leaveOutSplash();
    beginFirstPlay(game, level);

    // The same seed would tie the player's choices to the fish that fall.
    const auto ending = AutoPlayer(game, skill, ~seed).playToResult();
    const Game& played = *game.main().gameScreen;
    const Xml record = Prefs::level(level);
    return {ending, played.scoreCount, record.getInt("star"), played.originLeftMoves,
            record.getFlag("challengeDone")};
}

}  // namespace quintara
