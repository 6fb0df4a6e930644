// The room in which the instruments play.
#pragma once

#include "Audio.h"

namespace quintara::packer::sound {

/// The reverberation of `input` alone, without the direct sound, and longer than it by `decaySeconds`.
Audio reverberate(const Audio& input, double decaySeconds);

}  // namespace quintara::packer::sound
