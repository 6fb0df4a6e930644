#pragma once

namespace quintara {

/// What a challenge asks for. The value is the `type` of its record, which may also be none of these.
enum class ChallengeType {
    STARS = 1,
    MOVES,
    ONE_MOVE_FISHES_SCORE,
    CRAB_REMOVE,
    MEDUSA_REMOVE,
    COLLECT_FISH,
    USE_SUPER_FISH,
    WIN_LEVEL,
    NO_BOOSTER,
    ALL_CRAB_REMOVE,
    ALL_MEDUSA_REMOVE,
    COLLECT_FISH_TIME,
    CREATE_SUPER_FISH,
    CATCH_FISH_MOVES,
    FREEDOM_FISH_MOVES,
    SHARK_TIME,  ///< Counts moves, not time.
    SUBMARINE_MOVES,
    REMOVE_DOUBLE_DIRT_ONE_MOVE,  ///< This and the next count plain oil slicks, not super ones.
    REMOVE_DOUBLE_DIRT,
    COLLECT_FISH_ONE_MOVE,
};

}  // namespace quintara
