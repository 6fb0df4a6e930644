#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace quintara {

/// The game's one source of chance. A seed gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator_(seed) {}

    /// Uniform in [0, 1).
    double next() { return static_cast<double>(generator_() >> 11) * 0x1p-53; }
    /// Uniform in [low, high).
    double between(double low, double high) { return low + next() * (high - low); }
    /// One of 0 to `count` − 1; `count` is above 0.
    std::size_t index(std::size_t count) {
        return static_cast<std::size_t>(next() * static_cast<double>(count));
    }

private:
    std::mt19937_64 generator_;
};

}  // namespace quintara
