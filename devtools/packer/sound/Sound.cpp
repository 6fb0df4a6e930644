/*
 * Reads a recipe, mixes it and encodes the mix, telling the encoder whether it loops. The recipe's
 * path goes in front of any std::runtime_error on the way.
 */
#include "Sound.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Mixdown.h"
#include "Mp3.h"
#include "Recipe.h"

namespace quintara::packer {

std::vector<std::uint8_t> renderMp3(const std::filesystem::path& recipe) {
    try {
        const sound::Recipe parsed = sound::readRecipe(recipe);
        return sound::encodeMp3(sound::mixDown(parsed), parsed.loops());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", recipe.string(), error.what()));
    }
}

}  // namespace quintara::packer
