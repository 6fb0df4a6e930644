#pragma once

#include <array>
#include <optional>

#include "game/consts/UnlockAreaType.h"

/// The star gates. The map has seven areas of twenty levels; each but the first is locked until it is
/// free, by the stars of all levels, or bought with gems.
namespace quintara::Areas {

constexpr int kLevelsPerArea = 20;
constexpr int kStarsPerGate = 40;
inline constexpr std::array kGated = {UnlockAreaType::AREA_2, UnlockAreaType::AREA_3, UnlockAreaType::AREA_4,
                                      UnlockAreaType::AREA_5, UnlockAreaType::AREA_6, UnlockAreaType::AREA_7};

/// How many areas come before it, 1 to 6.
constexpr int areasBefore(UnlockAreaType area) {
    return static_cast<int>(area) - 1;
}

constexpr int firstLevel(UnlockAreaType area) {
    return kLevelsPerArea * areasBefore(area) + 1;
}

constexpr int starsNeeded(UnlockAreaType area) {
    return kStarsPerGate * areasBefore(area);
}

/// The area that begins right after this level, if one does.
std::optional<UnlockAreaType> gateAfter(int level);

bool isFree(UnlockAreaType area);
/// Free or bought.
bool isPassable(UnlockAreaType area);
/// Whether the level before its first is won.
bool isReached(UnlockAreaType area);

/// Opens the first level of each area that is passable and reached, saving for each that it opens.
void catchUp();
/// Buys an area and saves. Too few gems change nothing and give false.
[[nodiscard]] bool buy(UnlockAreaType area, int price);

}  // namespace quintara::Areas
