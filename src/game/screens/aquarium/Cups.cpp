/*
 * Gives out cups by the smallest of the tank's three counts, and saves after each one.
 */
#include "game/screens/aquarium/Cups.h"

#include "game/Main.h"
#include "game/consts/Prefs.h"
#include "game/screens/aquarium/Tank.h"

namespace quintara {
namespace {

constexpr int kGemsForACup = 20;

void award(const Cup& cup) {
    Main& main = Main::root();
    Prefs::player().set("achievment", cup.rank);
    main.showCongratulationChallenge(cup.name);
    if (cup.opensOverview) main.showAchievemetScreen();
    main.showRewards();
    Prefs::addGems(kGemsForACup);
    main.refreshMoney();
    Prefs::save();
}

}  // namespace

void checkAchievements(const Tank& tank) {
    const int ofEachKind =
        std::min({tank.count(ItemKind::Fishes), tank.count(ItemKind::Beauty), tank.count(ItemKind::Comfort)});
    for (const Cup& cup : kCups) {
        // The rank is read afresh for each cup because award raises it. From rank 0, four of each
        // kind win bronze and then silver, 40 gems in all.
        if (Prefs::player().getInt("achievment") < cup.rank && ofEachKind >= cup.itemsOfEachKind) award(cup);
    }
}

}  // namespace quintara
