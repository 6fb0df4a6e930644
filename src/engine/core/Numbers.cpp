/*
 * Reads text as a double first, so "2.9" gives 2 and "1e3" gives 1000, and clamps it before the
 * cast to an integer.
 */
#include "engine/core/Numbers.h"

#include <charconv>
#include <cmath>

namespace quintara {

std::int64_t parseInt64(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    constexpr double kLimit = 1e18;

    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
    // For blank text the search gives npos, and npos + 1 wraps to 0, leaving an empty view that
    // from_chars rejects.
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    if (text.starts_with('+')) text.remove_prefix(1);

    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return 0;
    return static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

int parseInt(std::string_view text) {
    return saturate(parseInt64(text));
}

}  // namespace quintara
