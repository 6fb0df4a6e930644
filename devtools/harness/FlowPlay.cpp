/*
 * Leads a level from the map through its screens to the result, by touches. The waits watch fields
 * of the game's main object and, for most screens, then leave time for the entrance, because a tap
 * goes to where the button is at that moment. ShortLevel supplies boards on which makeMove can
 * draw the same line each time, so a caller can choose the ending through the goal and the scores.
 */
#include "harness/FlowPlay.h"

#include "game/screens/flow/ChallengeCompleted.h"
#include "game/screens/flow/ContinuePlaying.h"
#include "game/screens/flow/GameResultScreen.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/map/Notices.h"
#include "harness/MapPlay.h"

namespace quintara {
namespace {

/// Longer than any dialog takes to slide or bounce in.
constexpr double kEntranceSeconds = 0.6;

template <class Field>
void awaitOpen(GameDriver& game, const Field& screen) {
    // `screen` refers to the field itself, so each check sees its present value; a copy would stay
    // as it was at the call.
    game.waitUntil([&]() -> bool { return screen; });
    game.wait(kEntranceSeconds);
}

}  // namespace

Sketch ShortLevel::sketch() const {
    // Red rows fill the window above bottomRows, which must not outnumber the window's rows, as
    // the difference is unsigned.
    std::vector<std::string> rows(kWindowRows - bottomRows.size(), "rrrrrrr");
    rows.insert(rows.end(), bottomRows.begin(), bottomRows.end());
    return {rows,
            {{"moves", moves},
             {"time", time},
             {"levelScore", levelScore},
             {"star1Score", starScores[0]},
             {"star2Score", starScores[1]},
             {"star3Score", starScores[2]}},
            elements};
}

std::vector<std::pair<std::string, ShortLevel>> unreachedGoals() {
    const auto with = [](std::vector<std::string> rows, std::string elements = "") {
        return ShortLevel{.levelScore = 0, .bottomRows = std::move(rows), .elements = std::move(elements)};
    };
    // Each goal keeps something that the line through the first three cells of the bottom row does
    // not settle: in "RrrrrrR" the oil at the right end stays, and "collect" wants 20 red fish
    // where the line has three.
    return {
        {"oil", with({"RrrrrrR"})},
        {"super-oil", with({"rrrrrrO"})},
        {"captured", with({"rrrrrrc"})},
        {"exotic", with({"rrrrrre"})},
        {"submarines", with({"rrrrrrU", "rrrrrrr"})},
        {"grating", with({"rrrrrSr", "rrrrrrr"})},
        {"collect", with({}, R"(<redFish count="20" combination="1"/><blueFish count="5" combination="4"/>)"
                             R"(<yellowFish count="12" combination="1"/>)")}};
}

void openPanel(GameDriver& game, int level) {
    tapLevel(game, level);
    game.waitUntil([&] { return game.main().gameScreen && game.main().gameScreen->isReady(); });
}

void pressPlay(GameDriver& game) {
    game.waitUntil([&] { return game.main().gameScreen->isReady(); });
    game.tap(game.main().gameBeginScreen->playBtn);
    awaitInput(game);
}

void makeMove(GameDriver& game) {
    awaitInput(game);
    drawLine(game, straight({0, kWindowRows - 1}, 3));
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
    // Waits for the button and not for a fixed time: canTouch holds only once nothing covers the
    // button's centre.
    game.waitUntil([&] { return award && game.canTouch(award->okBtn); });
    game.tap(award->okBtn);
    awaitResult(game);
}

}  // namespace quintara
