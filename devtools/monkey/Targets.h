#pragma once

// Finding something to touch.

#include <optional>

#include "harness/GameDriver.h"
#include "monkey/Dice.h"

namespace quintara {

enum class Aim {
    Buttons,
    Controls,  ///< Also icons, boosters, shop rows, sliders, lists and crabs.
};

/// A point on one of those that a finger can reach just now.
std::optional<Point> findTarget(const GameDriver& game, Dice& dice, Aim aim);

}  // namespace quintara
