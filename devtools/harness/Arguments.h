#pragma once

// The command lines of the development tools.

#include <charconv>
#include <functional>
#include <string_view>

namespace quintara {

/// False unless all of `text` is a number that fits.
template <class Number>
bool readNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

/// Hands each "--name value" to `read`. False when a value is missing or `read` refuses one.
inline bool readOptions(int argc, char** argv,
                        const std::function<bool(std::string_view name, std::string_view value)>& read) {
    for (int next = 1; next < argc; next += 2) {
        if (next + 1 == argc || !read(argv[next], argv[next + 1])) return false;
    }
    return true;
}

}  // namespace quintara
