#include "harness/FlowPlay.h"

#include <fmt/core.h>

#include <stdexcept>

#include "game/screens/flow/ChallengeCompleted.h"
#include "game/screens/flow/ContinuePlaying.h"
#include "game/screens/flow/GameResultScreen.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/level/Game.h"
#include "game/screens/level/PlayView.h"
#include "game/screens/map/Notices.h"
#include "harness/MapPlay.h"

namespace quintara {
namespace {

/// Longer than any dialog takes to slide or bounce in.
constexpr double kEntranceSeconds = 0.6;

template <class Field>
void awaitOpen(GameDriver& game, const Field& screen) {
    game.waitUntil([&]() -> bool { return screen; });
    game.wait(kEntranceSeconds);
}

}  // namespace

void ShortLevel::store(GameDriver& game, int level) const {
    const std::string text = fmt::format(
        R"(<level height="8" redFish="1" moves="{}" time="{}" levelScore="{}" star1Score="{}" star2Score="{}" )"
        R"(star3Score="{}">{}</level>)",
        moves, time, levelScore, starScores[0], starScores[1], starScores[2], elements);
    if (!game.storage.write(LevelFile::path(level), text)) throw std::runtime_error("Cannot store the level");
}

void openPanel(GameDriver& game, int level) {
    tapLevel(game, level);
    game.waitUntil([&] { return game.main().gameScreen && game.main().gameScreen->isReady(); });
}

void pressPlay(GameDriver& game) {
    game.waitUntil([&] { return game.main().gameScreen->isReady(); });
    game.tap(game.main().gameBeginScreen->playBtn);
    game.waitUntil([&] { return game.main().gameScreen->view().inputOn; });
}

void makeMove(GameDriver& game) {
    game.waitUntil([&] { return game.main().gameScreen->view().inputOn; });
    const PlayView view = game.main().gameScreen->view();
    game.drag(view.at(0, kWindowRows - 1).center, view.at(2, kWindowRows - 1).center, 0.1);
}

void awaitOffer(GameDriver& game) {
    awaitOpen(game, game.main().continuePlayingScreen);
}

void awaitResult(GameDriver& game) {
    awaitOpen(game, game.main().gameResultScreen);
}

void declineOffer(GameDriver& game) {
    awaitOffer(game);
    game.tap(game.main().continuePlayingScreen->closeBtn);
    awaitResult(game);
}

void acceptChest(GameDriver& game) {
    awaitOpen(game, game.main().rewardsScreen);
    game.tap(game.main().rewardsScreen->okBtn);
}

void acceptKeys(GameDriver& game) {
    const auto& award = game.main().challengeCompleteScreen;
    game.waitUntil([&] { return award && game.canTouch(award->okBtn); });
    game.tap(award->okBtn);
    awaitResult(game);
}

}  // namespace quintara
