#pragma once

// The made-up users of the development server.

#include <array>
#include <string>
#include <string_view>

namespace quintara {

struct Person {
    const char* id;
    const char* firstName;
    const char* lastName;
    int level;
    int scores;
    unsigned background, skin, hair;  ///< The colours of the portrait, as 0xRRGGBB.

    std::string name() const { return std::string(firstName) + " " + lastName; }
};

/// Whoever logs in is the first of these, and the others are the friends.
inline constexpr std::array<Person, 5> kPeople{{
    {"1000", "Zoë", "Marlow", 1, 0, 0x4fc3f7, 0xf6cfa8, 0xb5482a},
    {"1001", "Ada", "Finch", 2, 14'350, 0xffd54f, 0x8d5a3b, 0x24160f},
    {"1002", "Bruno", "Keel", 4, 61'200, 0x81c784, 0xeebd92, 0x5b3a1e},
    {"1003", "Chiara", "Delmar", 7, 148'900, 0xf48fb1, 0xfadcc0, 0xe3b341},
    {"1004", "Dmitri", "Shoal", 23, 702'450, 0x9575cd, 0xd9a273, 0x37474f},
}};

/// Null for an unknown id.
const Person* findPerson(std::string_view id);

/// A PNG file.
std::string portraitOf(const Person& person);

}  // namespace quintara
