/*
 * Turns a won play into its rewards and writes them into the saved document. The stars are worked
 * out first, since the challenge, the gems, the energy and the gate to the next area can depend on
 * them. The grants of keys and energy do not save by themselves, so the save at the end must
 * follow them.
 */
#include "game/rules/Victory.h"

#include <fmt/core.h>

#include "game/consts/Prefs.h"
#include "game/rules/Areas.h"
#include "game/rules/ChallengeRecords.h"
#include "game/rules/Energy.h"
#include "game/rules/Keys.h"
#include "game/rules/Progress.h"

namespace quintara::Victory {
namespace {

int starsOf(const Play& play) {
    // Counts down, so the highest star reached wins: with star scores of 1000, 2000 and 3000, a
    // score of 2500 gives 2.
    for (int stars = kMostStars; stars > 0; --stars) {
        if (play.score >= play.levelFile.getInt(fmt::format("star{}Score", stars).c_str())) return stars;
    }
    return 0;
}

bool isChallengeDone(const Play& play, int stars) {
    if (!play.challenge) return false;
    switch (ChallengeRecords::type(play.challenge)) {
    case ChallengeType::STARS: return stars == kMostStars;
    case ChallengeType::WIN_LEVEL: return true;
    case ChallengeType::NO_BOOSTER: return !play.boosterUsed;
    case ChallengeType::ALL_CRAB_REMOVE: return !play.crabsLeft;
    case ChallengeType::ALL_MEDUSA_REMOVE: return !play.jellyfishLeft;
    default: return play.challengeMet;
    }
}

void openLevelAfter(int level) {
    // The first level of an area that is only bought is opened by the map.
    const auto gate = Areas::gateAfter(level);
    // After level 20 the gate to AREA_2 needs 40 stars, and those just earned count because record
    // stores them before this call.
    if (!gate || Areas::isFree(*gate)) Progress::open(level + 1);
}

}  // namespace

Prize record(const Play& play) {
    const Xml level = Prefs::level(play.level);
    Prize prize{.stars = starsOf(play)};

    prize.challengeDone = isChallengeDone(play, prize.stars);
    if (prize.challengeDone) {
        level.setFlag("challengeDone", true);
        Keys::beginAward(ChallengeRecords::keyCount(ChallengeRecords::challengeOf(level)));
    }

    if (prize.stars > level.getInt("star")) level.set("star", prize.stars);
    if (prize.stars > 0) {
        // The figure may come from a content update, and a prize must never take gems away.
        prize.gems = std::max(0, level.child("info").getInt(fmt::format("star{}Gems", prize.stars).c_str()));
    }
    Prefs::addGems(prize.gems);
    if (prize.stars == kMostStars) Energy::grant();

    if (play.score > level.getInt("highScore")) {
        // Asked before the new score is stored, which would make a first win look like an earlier
        // one.
        prize.beatEarlierBest = Progress::isWon(play.level);
        level.set("highScore", play.score);
    }
    openLevelAfter(play.level);
    Prefs::save();
    return prize;
}

}  // namespace quintara::Victory
