#pragma once

// What is fuzzed: each kind of input from outside, through the real reader and on into the real game.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quintara {

/// As text, a line with the setting and then the document, so that a finding can be read and edited.
struct FuzzInput {
    std::string setting;  ///< Which level is played, or which request is answered.
    std::string document;

    static FuzzInput fromText(std::string_view text);
    std::string toText() const { return setting + "\n" + document; }
};

struct FuzzTarget {
    const char* name;
    /// Sound inputs to start from, made of the game's own data.
    std::vector<FuzzInput> (*seeds)();
    /// Answers whether the input got past its reader. Throws when the game is stuck or loses its save.
    bool (*run)(const FuzzInput& input);
};

std::span<const FuzzTarget> fuzzTargets();

}  // namespace quintara
