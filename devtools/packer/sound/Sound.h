// Turns a sound recipe into an mp3 file. assets/sounds/README.md describes the recipes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quintara::packer {

/// The bytes of the mp3 file (44.1 kHz, stereo) for `recipe`: the same for the same sources. Also reads
/// the files in the folder `shared` beside the recipe. May be called from several threads at once.
/// Throws std::runtime_error, naming the file and what is wrong in it.
std::vector<std::uint8_t> renderMp3(const std::filesystem::path& recipe);

}  // namespace quintara::packer
