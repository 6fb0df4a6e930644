/*
 * Turns 32 bytes, either fresh from OpenSSL's random generator or the SHA-256 digest of a given
 * text, into web-safe base 64 through one shared encoder.
 */
#include "platform/desktop/Secrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace quintara {
namespace {

using Bits = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string base64Url(const Bits& bits) {
    // The 32 bytes become 44 characters and a terminating zero, which fit in these 64. Dropping
    // the single '=' leaves 43.
    std::array<unsigned char, 2 * sizeof(Bits)> digits{};
    const int length = EVP_EncodeBlock(digits.data(), bits.data(), sizeof(Bits));
    std::string text(digits.begin(), digits.begin() + length);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

}  // namespace

std::string randomSecret() {
    Bits bits;
    if (RAND_bytes(bits.data(), sizeof bits) != 1) std::abort();  // The kernel always has some.
    return base64Url(bits);
}

std::string challengeFor(std::string_view secret) {
    Bits digest;
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return base64Url(digest);
}

}  // namespace quintara
