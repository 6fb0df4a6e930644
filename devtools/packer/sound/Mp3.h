// Encodes sound as mp3. The file's first frame tells a decoder how many samples to drop at either end,
// so that it gives back exactly as many as went in.
#pragma once

#include <cstdint>
#include <vector>

#include "Audio.h"

namespace quintara::packer::sound {

/// With `loops`, the decoded end runs into the decoded start as smoothly as any other two samples.
std::vector<std::uint8_t> encodeMp3(const Audio& audio, bool loops);

}  // namespace quintara::packer::sound
