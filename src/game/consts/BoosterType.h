#pragma once

#include <array>
#include <cstddef>

namespace quintara {

/// The six kinds of booster; `MEDUSA` stops the jellyfish.
enum class BoosterType { ADD_MOVES, ADD_TIME, ADD_SCORE, CRAB, MEDUSA, SHARK };

/// What tells one kind of booster from another.
struct BoosterKind {
    const char* name;         ///< In analytics, and the attribute of `player` that holds the stock.
    const char* promise;      ///< The buy popup's text.
    const char* priceOption;  ///< In play; the pre-level panel's option has "_begin_game" appended.
    int firstLevel;           ///< Locked on earlier levels. 0: locked unless the level has a use for it.
};

inline const BoosterKind& kindOf(BoosterType type) {
    static constexpr std::array<BoosterKind, 6> kKinds = {{
        {"addMoves", "Adds 5 Extra Moves!", "add_moves_booster", 4},
        {"addTime", "Adds 15 Extra Seconds!", "add_time_booster", 4},
        {"addScore", "Adds Extra Score for Each Match!", "add_score_booster", 6},
        {"crab", "Removes One Crab of Your Choice!", "crab_booster", 0},
        {"medusa", "Stops Jellies from Moving for 3 Turns!", "medusa_booster", 0},
        {"shark", "Adds Extra Rod for Shark Tank!", "add_cell_booster", 0},
    }};
    return kKinds[static_cast<std::size_t>(type)];
}

}  // namespace quintara
