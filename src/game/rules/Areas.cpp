/*
 * Decides whether the star gates let the player through, and opens the first level behind a gate
 * in the saved document.
 */
#include "game/rules/Areas.h"

#include "game/consts/Prefs.h"
#include "game/rules/Progress.h"

namespace quintara::Areas {
namespace {

std::string boughtFlag(UnlockAreaType area) {
    return "pack" + std::to_string(static_cast<int>(area));
}

}  // namespace

std::optional<UnlockAreaType> gateAfter(int level) {
    // The level asked for is the last one before a gate: AREA_2 begins at 20 * 1 + 1 = 21, so
    // level 20 gives AREA_2 and level 21 gives nothing.
    for (const UnlockAreaType area : kGated) {
        if (firstLevel(area) - 1 == level) return area;
    }
    return std::nullopt;
}

bool isFree(UnlockAreaType area) {
    return Progress::totalStars() >= starsNeeded(area);
}

bool isPassable(UnlockAreaType area) {
    return Prefs::player().get(boughtFlag(area).c_str()) == "1" || isFree(area);
}

bool isReached(UnlockAreaType area) {
    return Progress::isWon(firstLevel(area) - 1);
}

void catchUp() {
    for (const UnlockAreaType area : kGated) {
        // An area whose first level is already open is skipped, so a repeated call writes nothing
        // for it.
        if (Progress::isOpen(firstLevel(area)) || !isReached(area) || !isPassable(area)) continue;
        Progress::open(firstLevel(area));
        Prefs::save();
    }
}

bool buy(UnlockAreaType area, int price) {
    if (!Prefs::spendGems(price)) return false;
    Prefs::player().set(boughtFlag(area).c_str(), "1");
    // The first area teaches the game, so gems cannot jump over it as they can over the later ones.
    if (area != UnlockAreaType::AREA_2 || isReached(area)) Progress::open(firstLevel(area));
    Prefs::save();
    return true;
}

}  // namespace quintara::Areas
