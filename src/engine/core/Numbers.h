#pragma once

// Whole numbers from files and servers: read leniently, and never overflowing.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace quintara {

/// The number that `text` spells, blanks around it aside, with a fraction cut toward zero; 0 when it is
/// no number. The 64-bit one is for Unix times, and stops at ±10^18 so that sums of a few are safe.
std::int64_t parseInt64(std::string_view text);
int parseInt(std::string_view text);

/// The nearest int.
constexpr int saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int saturatingAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

constexpr int saturatingSubtract(int a, int b) {
    return saturate(std::int64_t{a} - b);
}

}  // namespace quintara
