/*
 * Prepares saved games at chosen stages of progress, and gets about the running map by touches.
 * The prepare functions rewrite the saved file and so belong before the launch; the others need
 * the map on the screen and throw without it. Scrolling drags, measures where the target now
 * stands, and drags again.
 */
#include "harness/MapPlay.h"

#include <stdexcept>

#include "game/consts/Prefs.h"
#include "game/rules/Areas.h"
#include "game/screens/map/Levels.h"

namespace quintara {
namespace {

Levels& mapOf(GameDriver& game) {
    if (!game.main().levelsScreen) throw std::runtime_error("The map is not shown");
    return *game.main().levelsScreen;
}

const LevelIcon& iconOf(GameDriver& game, int level) {
    const LevelIcon* icon = mapOf(game).getLevelIcon(level);
    if (!icon) throw std::runtime_error("The map has no level " + std::to_string(level));
    return *icon;
}

}  // namespace

void prepareProgress(GameDriver& game, int lastWon, int stars) {
    const auto gate = Areas::gateAfter(lastWon);
    // With a gate ahead the stars decide: 20 levels won with 2 stars make 40, so a gate that asked
    // for 45 would leave level 20 current and level 21 closed. After the very last level there is
    // nothing further to open.
    const bool blocked = lastWon == kLevelCount || (gate && lastWon * stars < Areas::starsNeeded(*gate));
    const int current = blocked ? lastWon : lastWon + 1;
    game.editSave([&](const Xml& prefs) {
        for (const Xml& level : prefs.child("player").children("level")) {
            const int num = level.getInt("num");
            const bool won = num <= lastWon;
            level.set("type", num <= current ? "open" : "close");
            level.set("star", won ? stars : 0);
            level.set("highScore", won ? 1000 : 0);
            level.setFlag("firstPlay", !won);
            level.setFlag("currentLevel", num == current);
        }
    });
}

void prepareChallengesDone(GameDriver& game, int lastLevel) {
    game.editSave([&](const Xml& prefs) {
        for (const Xml& level : prefs.child("player").children("level")) {
            level.setFlag("challengeDone", level.getInt("num") <= lastLevel);
        }
    });
}

void prepareEnergy(GameDriver& game, int energy, int secondsCounted) {
    game.setSaved("life", std::to_string(energy));
    game.setSaved("refillLifeDate", std::to_string(game.device.wallClockMs() / 1000 - secondsCounted));
}

void scrollMapTo(GameDriver& game, const DisplayObject& target) {
    const ScrollContainer& window = *mapOf(game).scrollContainer;
    const Rect screen = game.stage().localBounds();
    while (true) {
        const double from = window.scrollPosition();
        const double offCenter = GameDriver::centerOf(target).y - screen.center().y;
        // A target near the top or bottom of the map may never reach the middle, so the end of the
        // scroll range on its side counts as arrival.
        const bool atTheEnd = from == (offCenter < 0 ? 0 : window.maxScrollPosition());
        if (atTheEnd || std::abs(offCenter) < 0.05 * screen.height) return;

        // Without a frame between the touches the drag has no speed, so the map stays where it is let go.
        game.press(screen.center());
        // One drag covers at most half the screen, which keeps the finger on it: at a height of
        // 1000, a target 1200 below the middle gets a first drag of 500 upwards.
        game.moveTo(screen.center() - Point{0, std::clamp(offCenter, -screen.height / 2, screen.height / 2)});
        game.release();
        game.frame();
        // Without this a drag that moves nothing would be repeated forever.
        if (window.scrollPosition() == from) throw std::runtime_error("Something covers the map");
    }
}

void scrollToLevel(GameDriver& game, int level) {
    scrollMapTo(game, iconOf(game, level));
}

void tapLevel(GameDriver& game, int level) {
    scrollToLevel(game, level);
    game.tap(&iconOf(game, level));
}

void tapAreaLock(GameDriver& game, UnlockAreaType area) {
    const MenuButtons* button = mapOf(game).lockOf(area).openBtn;
    scrollMapTo(game, *button);
    game.tap(button);
}

}  // namespace quintara
