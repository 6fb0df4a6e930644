// A value that changes over time, written "0: 10; 0.5: 24; 1: 10".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintara::packer {

/// The numbers in a text, whatever stands between them.
std::vector<double> numbersIn(std::string_view text);

/// Before the first key and after the last, the value holds still.
class Keyframes {
public:
    /// `ease` is "smooth", "linear", "in", "out" or "step".
    Keyframes(std::string_view keys, std::string_view ease);

    /// The value as text, with its numbers and its #RRGGBB colours blended.
    std::string textAt(double time) const;

    /// The value as `count` numbers. A key with one number gives it for all of them.
    std::vector<double> numbersAt(double time, std::size_t count) const;

private:
    struct Key {
        double time;
        std::string value;
    };
    struct Between {
        const std::string& from;
        const std::string& to;
        double share;  ///< Of `to`, 0 to 1, eased.
    };

    Between between(double time) const;

    std::vector<Key> keys_;
    double (*ease_)(double);
};

}  // namespace quintara::packer
