// Plays all parts of a recipe together, in their room, at the recipe's loudness.
#pragma once

#include "Audio.h"
#include "Recipe.h"

namespace quintara::packer::sound {

/// An effect ends in silence. A loop has exactly its bars, and what rings past its end sounds at its start.
/// Throws std::runtime_error if the sound is silent, peaks too high or has a note beyond its loop.
Audio mixDown(const Recipe& recipe);

}  // namespace quintara::packer::sound
