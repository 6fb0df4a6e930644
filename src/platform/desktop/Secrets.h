#pragma once

// The random values of a login. Both are written in the base 64 of web addresses, without padding.

#include <string>
#include <string_view>

namespace quintara {

/// 256 bits that nobody can guess.
std::string randomSecret();

/// The SHA-256 of a secret: what a login page is told, so that only the secret's holder can finish the login.
std::string challengeFor(std::string_view secret);

}  // namespace quintara
