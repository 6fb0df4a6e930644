#pragma once

namespace quintara {

/// What a line can join: the five colours of fish, and `CAGE`, the rod of the shark grating. The values
/// are the piece codes, which challenges use for their colours.
enum class AnimalType { RED = 1, YELLOW, PURPLE, GREEN, BLUE, CAGE };

}  // namespace quintara
