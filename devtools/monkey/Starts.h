#pragma once

// What a round of the monkey starts from.

#include "harness/GameDriver.h"
#include "monkey/Dice.h"

namespace quintara {

Screen someScreen(Dice& dice);

/// Before the start: leaves the storage empty, or writes the saved file of a player somewhere in the game,
/// often one step short of a gate, a chest or a cup.
void prepareSomePlayer(GameDriver& game, Dice& dice);

}  // namespace quintara
