#include <fmt/core.h>

#include "game/consts/Prefs.h"
#include "harness/BoardPlay.h"
#include "screenshots/Tour.h"

namespace quintara {
namespace {

const Tour openingBoards("levels", [](GameDriver& game, const Shoot& shoot) {
    game.start();
    for (int level = 1; level <= kLevelCount; ++level) {
        game.main().currentLevel = level;
        game.main().showGame();
        game.frame();
        // Without PLAY no lesson or banner hides the board.
        game.main().closeGameBeginScreen();
        shoot(fmt::format("{:03}", level));
    }
});

}  // namespace
}  // namespace quintara
