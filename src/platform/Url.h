#pragma once

// Putting values into web addresses and forms.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace quintara {

/// `text` with every byte but ASCII letters, digits and "-._~" written as %XX.
inline std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (kPlain.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += {'%', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }
    return encoded;
}

/// "name=value&name=value", the values encoded: a query, or the body of a form.
inline std::string formEncoded(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty()) form += '&';
        form.append(name).append("=").append(percentEncoded(value));
    }
    return form;
}

}  // namespace quintara
