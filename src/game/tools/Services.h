#pragma once

// The platform as the game reaches it, from the construction of Orbanel to its end.

#include <cstdint>
#include <string_view>

#include "platform/Platform.h"

namespace quintara {

const Platform& platform();
/// For Orbanel alone; null ends it.
void setPlatform(const Platform* platform);

/// The game's one source of chance; its class is in platform/Random.h.
inline Random& chance() {
    return platform().random;
}

/// The wall clock in whole Unix seconds.
inline std::int64_t nowSeconds() {
    return platform().device.wallClockMs() / 1000;
}

/// Writes a line to the diagnostic output.
inline void trace(std::string_view line) {
    platform().device.log(line);
}

}  // namespace quintara
