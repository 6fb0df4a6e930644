#pragma once

#include <iterator>

#include "platform/Random.h"

namespace quintara {

/// The monkey's own chance, which leaves the game's alone.
class Dice : public Random {
public:
    using Random::Random;

    /// True for this share of the throws.
    bool chance(double share) { return next() < share; }
    /// One of 0 to `most`.
    int upTo(int most) { return static_cast<int>(index(static_cast<std::size_t>(most) + 1)); }

    /// One of some items, of which there is at least one.
    template <class Items>
    auto oneOf(const Items& items) {
        return std::data(items)[index(std::size(items))];
    }
    template <class T>
    T oneOf(std::initializer_list<T> items) {
        return oneOf<std::initializer_list<T>>(items);
    }
};

}  // namespace quintara
