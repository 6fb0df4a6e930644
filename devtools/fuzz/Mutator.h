#pragma once

#include <string>
#include <string_view>

#include "platform/Random.h"

namespace quintara {

/// Changes a document and leaves it well-formed, so that it gets past the parser and into the game: absurd
/// numbers and texts, and parts that are missing, doubled or out of place. Knows XML and JSON; of anything
/// else it changes some bytes.
std::string mutated(std::string_view document, Random& random);

}  // namespace quintara
