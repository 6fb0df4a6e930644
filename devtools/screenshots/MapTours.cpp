/*
 * Photographs the map and the dialogs opened from it: locks, energy and challenges. Each tour
 * first writes the save it needs, then starts the game, since the start is what brings that
 * progress onto the map; `firstRun` starts without preparing any. From there a tour is a chain of
 * taps in which one screen opens the next, so a step cannot be moved without those before it.
 */
#include "game/consts/Prefs.h"
#include "game/rules/Areas.h"
#include "game/screens/map/AddEnergy.h"
#include "game/screens/map/Challenges.h"
#include "game/screens/map/ChallengesLast.h"
#include "game/screens/map/Levels.h"
#include "game/screens/map/Notices.h"
#include "game/screens/map/UnlockNextArea.h"
#include "harness/MapPlay.h"
#include "screenshots/Tour.h"

namespace quintara {
namespace {

const Tour firstRun("map", [](GameDriver& game, const Shoot& shoot) {
    game.start();
    shoot("first-run");
    tapLevel(game, 2);
    shoot("locked-level");
    // Closes the message about the locked level, so that the next tap reaches the map.
    game.tap(game.main().lockedLevel->okBtn);
    game.tap(game.main().levelsScreen->starsCountContainer);
    shoot("stars-hint");
    game.wait(2);
    // The file name carries the area's enumerator value, so renumbering the enumeration renames
    // the pictures.
    for (const UnlockAreaType area : Areas::kGated) {
        scrollMapTo(game, game.main().levelsScreen->lockOf(area));
        game.wait(1);
        shoot("lock-" + std::to_string(static_cast<int>(area)));
    }
});

const Tour areas("map", [](GameDriver& game, const Shoot& shoot) {
    prepareProgress(game, kLevelCount - 3);
    game.editSave([](const Xml& prefs) {
        for (const Xml& level : prefs.child("player").children("level")) {
            // Varies the stars over the map. Integer division drops the fraction: num % 5 of 0 or
            // 1 takes none, 2 or 3 takes one, 4 takes two, so level 9 goes from three stars to
            // one. Levels without stars stay at zero.
            if (level.getInt("star") > 0) level.increase("star", -(level.getInt("num") % 5) / 2);
        }
    });
    game.setSaved("gems", "12480");
    game.start();
    shoot("summit");
    for (int area = 7; area >= 1; --area) {
        // The product is the area's last level, so this stops nine levels before it. Areas go from
        // 7 down to 1, away from the summit just pictured.
        scrollToLevel(game, Areas::kLevelsPerArea * area - 9);
        game.wait(1);
        shoot("area-" + std::to_string(area));
    }
});

const Tour gate("map", [](GameDriver& game, const Shoot& shoot) {
    prepareProgress(game, 20, 1);
    game.start();
    tapAreaLock(game, UnlockAreaType::AREA_2);
    shoot("unlock-area");
    game.tap(game.main().unlockNextAreaScreen->skipBtn);
    shoot("area-unlocked");
    game.tap(game.main().areaUnlockedScreen->okBtn);
    shoot("area-bought");
    // Has to follow the first purchase, which leaves too few gems for this one.
    tapAreaLock(game, UnlockAreaType::AREA_3);
    game.tap(game.main().unlockNextAreaScreen->skipBtn);
    shoot("out-of-gems");
});

const Tour energy("energy", [](GameDriver& game, const Shoot& shoot) {
    prepareProgress(game, 7);
    prepareEnergy(game, 2, 500);
    game.start();
    shoot("countdown");
    game.tap(game.main().levelsScreen->addEnergyBtn);
    shoot("dialog");
    game.tap(game.main().addEnergyScreen->refillBtn);
    shoot("energized");
    game.tap(game.main().energizedScreen->playBtn);
    shoot("full");
});

const Tour challenges("challenges", [](GameDriver& game, const Shoot& shoot) {
    prepareChallengesDone(game, 2);
    game.setSaved("keys", "3");
    game.start();
    game.tap(game.main().levelsScreen->keyBtn);
    shoot("featured");
    game.tap(game.main().challengeLastScreen->closeBtn);
    game.tap(game.main().levelsScreen->challenges);
    game.wait(1);
    shoot("list");
    const Rect list = game.main().challengesScreen->list->stageBounds();
    // Crosses 80% of the list's height in a tenth of a second, which throws it; the wait lets it
    // run on to its end.
    game.drag(list.at(0.5, 0.9), list.at(0.5, 0.1), 0.1);
    game.wait(2);
    shoot("list-end");
});

const Tour allDone("challenges", [](GameDriver& game, const Shoot& shoot) {
    prepareChallengesDone(game, kLevelCount);
    game.setSaved("keys", "2");
    game.start();
    game.tap(game.main().levelsScreen->keyBtn);
    shoot("all-done");
});

}  // namespace
}  // namespace quintara
