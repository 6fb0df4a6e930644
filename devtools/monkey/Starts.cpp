/*
 * Picks a screen, and writes a made-up player into the game's storage before it is launched.
 * Unless the storage is to stay empty, progress, gems and keys are written each time, while
 * jellyfish levels, tank, energy and sign-in each depend on a roll of their own, so they occur in
 * all combinations.
 */
#include "monkey/Starts.h"

#include <limits>

#include "devserver/People.h"
#include "devserver/Routes.h"
#include "game/consts/Prefs.h"
#include "game/rules/Energy.h"
#include "game/rules/Keys.h"
#include "game/screens/aquarium/Cups.h"
#include "game/social/SocialFlow.h"
#include "harness/AquariumPlay.h"
#include "harness/BoardPlay.h"
#include "harness/MapPlay.h"

namespace quintara {
namespace {

constexpr int kLevelsInAnArea = 20;
constexpr int kLongestCountdownSeconds = 3600;

void prepareLevels(GameDriver& game, Dice& dice) {
    const int areaEnd = kLevelsInAnArea * (1 + dice.upTo(kLevelCount / kLevelsInAnArea - 1));
    // All four are drawn, whichever is taken. With an area end of 40, the last one gives 40 itself
    // or 39, one level short of it.
    const int lastWon = dice.oneOf(
        {dice.upTo(kLevelsInAnArea), dice.upTo(kLevelCount), dice.upTo(kLevelCount), areaEnd - dice.upTo(1)});
    prepareProgress(game, lastWon, dice.oneOf({1, 2, 3}));
    prepareChallengesDone(game, dice.oneOf({0, dice.upTo(lastWon), lastWon}));
}

/// The game's own levels are seldom lost to the jellyfish, so some are replaced, as a content update may do.
void prepareJellyfish(GameDriver& game) {
    constexpr int kEvery = 2;
    const Sketch sketch{
        .rows = {"JJJ?JJJ", "##???##", "???????", "???????", "???????", "???????", "???????", "???????"},
        .attributes = {{"greenFish", 1}, {"blueFish", 1}, {"moves", 8}, {"levelScore", 4000}}};
    const std::string file = sketch.toFileText();
    // Every second level from kPlainLevel on gets this same board; the others keep their own.
    for (int level = kPlainLevel; level <= kLevelCount; level += kEvery) {
        (void)game.storage.write(LevelFile::path(level), file);
    }
}

void prepareTank(GameDriver& game, Dice& dice) {
    const Cup next = dice.oneOf(kCups);
    // For a cup that wants 5 of each kind this stocks 4, 5 and 5, one item short.
    stockTank(game, next.itemsOfEachKind - 1, next.itemsOfEachKind, next.itemsOfEachKind);
    game.setSaved("achievment", std::to_string(dice.oneOf({0, next.rank - 1})));
}

}  // namespace

Screen someScreen(Dice& dice) {
    return dice.oneOf<Screen>({{640, 960}, {640, 1136}, {768, 1024, "iPhone OS 8.1 iPad3,1"}, {1080, 2340}});
}

void prepareSomePlayer(GameDriver& game, Dice& dice) {
    if (dice.chance(0.1)) return;

    prepareLevels(game, dice);
    if (dice.chance(0.08)) prepareJellyfish(game);
    if (dice.chance(0.7)) prepareTank(game, dice);
    if (dice.chance(0.5)) {
        const int energy = dice.upTo(Energy::kMaximum - 1);
        prepareEnergy(game, energy, dice.upTo(kLongestCountdownSeconds));
    }
    // With the largest int saved, a gain that wrapped round would show as a negative count, which
    // Rules rejects.
    game.setSaved("gems", std::to_string(dice.oneOf({0, 70, 400, 20'000, std::numeric_limits<int>::max()})));
    game.setSaved("keys", std::to_string(dice.upTo(Keys::kKeysPerChest - 1)));
    if (dice.chance(0.3)) {
        game.credentials.token = dice.oneOf({kDevelopmentToken, "expired"});
        game.setSaved("fb", SocialFlow::kTokenMarker);
        game.setSaved("fbID", kPeople.front().id);
    }
}

}  // namespace quintara
