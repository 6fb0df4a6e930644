#pragma once

#include <array>

#include "game/consts/CongChallengeType.h"
#include "game/items/UITextures.h"

namespace quintara {

class Tank;

/// One of the aquarium's three cups.
struct Cup {
    int rank;  ///< What the player's "achievment" holds while this is the best cup won.
    const char* name;
    int itemsOfEachKind;  ///< It is won with this many fish, beauty items and comfort items.
    bool opensOverview;   ///< Winning it also shows the shelf of all cups.
    Texture UITextures::*onShelf;
    Texture UITextures::*inGlory;
};

inline constexpr std::array<Cup, 3> kCups = {{
    {1, CongChallengeType::BRONZE, 2, false, &UITextures::bronzeCup, &UITextures::bronzeCupCong},
    {2, CongChallengeType::SILVER, 4, true, &UITextures::silverCup, &UITextures::silverCupCong},
    {3, CongChallengeType::GOLD, 7, true, &UITextures::goldCup, &UITextures::goldCupCong},
}};

/// Awards, in order, every cup that the tank has earned and the player lacks: its popups, its gems, a save.
void checkAchievements(const Tank& tank);

}  // namespace quintara
