#pragma once

// Ways of getting about on the map, by touches, and saved games to start from.

#include "harness/GameDriver.h"

namespace quintara {

/// Before the start: makes the saved file that of a player who has won levels 1 to `lastWon`, each with
/// `stars`. The next level is open and current unless a gate keeps it closed; then `lastWon` is current.
void prepareProgress(GameDriver& game, int lastWon, int stars = 3);
/// Likewise, marks the challenges of levels 1 to `lastLevel` as done.
void prepareChallengesDone(GameDriver& game, int lastLevel);
/// Likewise, sets the energy, with a countdown to the next that has run for `secondsCounted`.
void prepareEnergy(GameDriver& game, int energy, int secondsCounted = 0);

/// Drags the map until something on it stands as near the middle of the screen as it can.
void scrollMapTo(GameDriver& game, const DisplayObject& target);
void scrollToLevel(GameDriver& game, int level);
/// Scrolls to a level and taps its icon, which for an open level brings up its pre-level panel.
void tapLevel(GameDriver& game, int level);
/// Scrolls to an area's lock and taps its OPEN button.
void tapAreaLock(GameDriver& game, UnlockAreaType area);

}  // namespace quintara
