#pragma once

// The one pair of shaders, whose parts are switched on by a Shading.

#include <string>

#include "engine/render/Batch.h"

namespace quintara {

/// Its inputs are the members of Vertex, in their order.
std::string vertexShader();
std::string fragmentShader(const Shading& shading);

}  // namespace quintara
