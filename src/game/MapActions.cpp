/*
 * Carries out the taps on the map and its dialogs that need a rule or a purchase between screen
 * changes. The functions keep no state: they read the level, area or price from the open screen,
 * ask the game rules and have Main show the outcome. A dialog must therefore be open when its
 * button is handled, and its values are read before it closes.
 */
#include "game/MapActions.h"

#include "game/Main.h"
#include "game/rules/Areas.h"
#include "game/rules/Energy.h"
#include "game/rules/Progress.h"
#include "game/screens/flow/ChallengeCompleted.h"
#include "game/screens/map/AddEnergy.h"
#include "game/screens/map/ChallengesLast.h"
#include "game/screens/map/Levels.h"
#include "game/screens/map/UnlockNextArea.h"

namespace quintara::MapActions {
namespace {

void chooseLevel(Main& main, const LevelIcon& icon) {
    // A closed level changes neither the current level nor the saved progress.
    if (icon.type == LevelIconType::CLOSE) return main.showLockedLevelScreen();
    main.currentLevel = icon.num;
    Progress::setCurrentLevel(icon.num);
    main.showGame();
}

}  // namespace

// Area buttons are tested before level icons, so where the two overlap the button wins. Without a
// map, or while it scrolls, nothing is chosen.
bool chooseOnMap(Main& main, const TouchEvent& tap) {
    const Levels* map = main.levelsScreen;
    if (!map || map->scrollContainer->isScrolling()) return false;
    for (const AreaLock* lock : map->areaLocks) {
        if (!tap.isOn(lock->openBtn)) continue;
        main.showUnlockArea(lock->area);
        return true;
    }
    for (const LevelIcon* icon : map->levelIconVector) {
        if (!tap.isOn(icon)) continue;
        chooseLevel(main, *icon);
        return true;
    }
    return false;
}

// The number lives in the dialog's data, so it is taken before the dialog closes, and `showGame`
// then reads it from `currentLevel`.
void tryFeaturedChallenge(Main& main) {
    main.currentLevel = main.challengeLastScreen->levelXML.getInt("num");
    main.closeChallengeUnlockScreen();
    main.showGame();
}

void skipArea(Main& main) {
    const UnlockAreaType area = main.unlockNextAreaScreen->type;
    // A failed purchase leaves the area dialog open under the gems dialog, so the player can try
    // again.
    if (!Areas::buy(area, main.unlockNextAreaScreen->price)) return main.showOutOfGemsScreens();

    if (const Levels* map = main.levelsScreen) map->unlock(area);
    main.closeUnlockNextAreaScreen();
    main.refreshMoney();
    main.showAreaUnlockedScreen();
}

void refillEnergy(Main& main) {
    // The rule is asked, not the button, which may be a second behind a catch-up and must not sell nothing.
    if (Energy::isFull()) return main.closeAddEnergyScreen();

    if (Energy::buyRefill(main.addEnergyScreen->price)) {
        // The energy dialog stays open and is brought up to date beneath the popup that follows.
        main.addEnergyScreen->energyRefill();
        main.refreshEnergy();
        main.refreshMoney();
        main.showEnergizedScreen();
    } else {
        main.showOutOfGemsScreens();
    }
    playSFX("buy");
}

void acceptRewards(Main& main) {
    main.closeRewards();
    // The popup may have been opened over the challenge screen, which then goes on.
    if (main.challengeCompleteScreen) main.challengeCompleteScreen->continueKeys();
    playSFX("buy");
}

}  // namespace quintara::MapActions
