/*
 * Parses timed keys and blends between them. The constructor splits the text into keys in order of
 * time; `textAt` and `numbersAt` both ask `between` for the two neighbouring values and the eased
 * share, then interpolate number by number. `figuresIn` does the reading for all of them, cutting
 * a text into numbers and the text around them.
 */
#include "art/Keyframes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

#include "support/Files.h"

namespace quintara::packer {
namespace {

// Each turns the elapsed part of a gap, 0 to 1, into a share of the next value: at 0.25 "smooth"
// gives 0.156, "in" 0.0625 and "out" 0.4375. "step" stays at 0, so the earlier value holds until
// the next key.
const std::map<std::string_view, double (*)(double)> kEases{
    {"smooth", [](double t) { return t * t * (3 - 2 * t); }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"step", [](double) { return 0.0; }},
};

/// A number in a text, or one channel of a colour, with the text that leads up to it.
struct Figure {
    std::string lead;
    double value;
    bool isChannel;
};

// Every lead followed by its value, and then `rest`, spells the whole text again.
struct Figures {
    std::vector<Figure> list;
    std::string rest;
};

Figures figuresIn(std::string_view text) {
    constexpr std::size_t kColourLength = 7;
    Figures figures;
    const auto add = [&](double value, bool isChannel) {
        // The text gathered so far becomes this figure's lead, and `rest` starts afresh for the
        // next.
        figures.list.push_back({std::exchange(figures.rest, {}), value, isChannel});
    };
    while (!text.empty()) {
        std::size_t length = 1;
        double number = 0;
        // Digits in a reference such as url(#glow2) belong to a name and must not be blended. The
        // closing bracket is left for the next round; without one, the remaining text is taken
        // whole.
        if (text.starts_with("url(")) {
            length = std::min(text.find(')'), text.size());
            figures.rest += text.substr(0, length);
        } else if (text[0] == '#' && text.size() >= kColourLength &&
                   std::ranges::all_of(text.substr(1, kColourLength - 1), ::isxdigit)) {
            figures.rest += '#';
            // "#1A2B3C" gives the channels 26, 43 and 60, the first led by "#" and the others by
            // nothing; `length` ends at 7, past the colour.
            for (; length < kColourLength; length += 2) {
                add(std::stoi(std::string(text.substr(length, 2)), nullptr, 16), true);
            }
        } else if (const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
                   read.ec == std::errc() && std::isfinite(number)) {
            // The finite check above keeps words like "inf" and "nan", which from_chars accepts,
            // as plain text.
            length = read.ptr - text.data();
            add(number, false);
        } else {
            figures.rest += text[0];
        }
        text.remove_prefix(length);
    }
    return figures;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<double> numbersIn(std::string_view text) {
    std::vector<double> numbers;
    for (const Figure& figure : figuresIn(text).list) numbers.push_back(figure.value);
    return numbers;
}

Keyframes::Keyframes(std::string_view keys, std::string_view ease) {
    if (!kEases.contains(ease)) fail("there is no ease \"{}\"", ease);
    ease_ = kEases.at(ease);

    // A text without a colon is a constant: "24" becomes "0:24". Hence `keys_` is never empty once
    // construction succeeds, which `between` relies on.
    std::istringstream stream(keys.find(':') == keys.npos ? fmt::format("0:{}", keys) : std::string(keys));
    for (std::string key; std::getline(stream, key, ';');) {
        if (trimmed(key).empty()) continue;
        const std::size_t colon = key.find(':');
        const auto time = numbersIn(key.substr(0, colon));
        if (colon == key.npos || time.size() != 1)
            fail("the key \"{}\" is not \"time: value\"", trimmed(key));
        // Equal times pass and make a jump: with "0: 1; 0.5: 1; 0.5: 9" the value is 9 from 0.5
        // on.
        if (time[0] < (keys_.empty() ? 0 : keys_.back().time) || time[0] > 1) {
            fail("the times of \"{:.60}\" do not rise from 0 to 1", keys);
        }
        keys_.push_back({time[0], trimmed(key.substr(colon + 1))});
    }
}

Keyframes::Between Keyframes::between(double time) const {
    // A frame that falls on a key but for rounding shows that key, which matters where the value jumps.
    constexpr double kRounding = 1e-9;
    const auto next = std::ranges::upper_bound(keys_, time + kRounding, {}, &Key::time);
    if (next == keys_.begin()) return {next->value, next->value, 0};
    const Key& last = next[-1];
    if (next == keys_.end()) return {last.value, last.value, 0};
    // The tolerance can pick a key slightly later than `time`, hence the max. The divisor is above
    // zero, as `next` is strictly later than `last`. For "0: 10; 0.5: 24" at 0.25, a linear share
    // is 0.5.
    return {last.value, next->value, ease_(std::max(0.0, time - last.time) / (next->time - last.time))};
}

std::string Keyframes::textAt(double time) const {
    const auto [fromText, toText, share] = between(time);
    // Returns the key's text untouched, so values that cannot be blended still work with "step".
    if (share == 0) return fromText;
    const Figures from = figuresIn(fromText);
    const Figures to = figuresIn(toText);
    if (from.list.size() != to.list.size()) {
        fail("cannot blend the {} numbers of \"{:.40}\" with the {} of \"{:.40}\"", from.list.size(),
             fromText, to.list.size(), toText);
    }

    std::string text;
    for (std::size_t i = 0; i < from.list.size(); ++i) {
        const Figure& figure = from.list[i];
        const double value = std::lerp(figure.value, to.list[i].value, share);
        // In "10-5" only the sign parts the numbers, and blending may take it away.
        text += figure.lead.empty() && i > 0 && !figure.isChannel ? " " : figure.lead;
        // Halfway from 00 to FF is 127.5, rounded to 128 and written "80".
        text += figure.isChannel ? fmt::format("{:02X}", std::lround(value)) : fmt::format("{:g}", value);
    }
    return text + from.rest;
}

std::vector<double> Keyframes::numbersAt(double time, std::size_t count) const {
    const auto read = [&](const std::string& value) {
        auto numbers = numbersIn(value);
        // Widens a lone number, so that "2" can blend with "1 3" when `count` is 2.
        if (numbers.size() == 1) numbers.resize(count, numbers[0]);
        if (numbers.size() != count) fail("\"{}\" should be {} number(s)", value, count);
        return numbers;
    };
    const auto [fromText, toText, share] = between(time);
    auto numbers = read(fromText);
    const auto to = read(toText);
    for (std::size_t i = 0; i < count; ++i) numbers[i] = std::lerp(numbers[i], to[i], share);
    return numbers;
}

}  // namespace quintara::packer
