#pragma once

#include <cstddef>

namespace quintara {

/// How often this thread has called `operator new`. What the graphics driver takes with malloc is not
/// counted.
std::size_t allocationCount();

}  // namespace quintara
