#pragma once

/// The kinds of goal, as a level record's `goals` names them. They only choose the level's picture on the
/// map; the goal that is played is in the level file.
namespace quintara::GoalsType {

inline constexpr const char* POINTS = "points";
inline constexpr const char* DIRT = "dirt";               ///< Oil slicks.
inline constexpr const char* DOUBLE_DIRT = "doubleDirt";  ///< Super oil slicks.
inline constexpr const char* CONCH = "conch";             ///< Captured fish.
inline constexpr const char* CROWN = "crown";             ///< Exotic fish.
inline constexpr const char* COLLECT_FISH = "collectFish";
inline constexpr const char* SUBMARINE = "submarine";
inline constexpr const char* SHARK = "shark";

}  // namespace quintara::GoalsType
