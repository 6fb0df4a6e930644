#pragma once

namespace quintara {

/// What a level has run out of.
enum class OutType { MOVES, TIME };

}  // namespace quintara
