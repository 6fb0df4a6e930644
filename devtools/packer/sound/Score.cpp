/*
 * Turns notation into notes by walking through its words with a clock that counts steps. A repeat
 * count comes off first, then the word is read as a bar line, a phrase or a chord. Phrases go
 * through the same code at the current time, so they move the clock and may hold other phrases. A
 * ScoreReader serves one score, and its notes are taken last.
 */
#include "Score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace quintara::packer::sound {
namespace {

constexpr double kAccentDecibels = 3;
constexpr double kSoftDecibels = -6;
constexpr double kStepTolerance = 1e-6;

/// Removes `mark` and the positive number after it from `word`, and gives that number: 1 without the mark.
double takeCount(std::string& word, char mark) {
    // The number runs to the end of the word, so marks come off from the right: `E5!:2*3` gives up
    // the 3, then the 2, then the accent. `E5*3:2` fails, as `3:2` is not a number.
    const std::size_t at = word.find(mark);
    if (at == std::string::npos) return 1;
    const double count = readNumber(word.substr(at + 1));
    if (count <= 0) throw std::runtime_error(fmt::format("'{}' needs a number above 0", word));
    word.erase(at);
    return count;
}

// Marks add up: `!!` is 6 dB, `!?` is -3 dB.
double takeLevel(std::string& word) {
    double level = 0;
    for (; word.ends_with('!') || word.ends_with('?'); word.pop_back()) {
        level += word.back() == '!' ? kAccentDecibels : kSoftDecibels;
    }
    return level;
}

// The place of a letter in kOctave is its distance from C in semitones. Bb3 is 12 * (3 + 1) + 11 -
// 1 = 58.
int readPitch(const std::string& name) {
    constexpr std::string_view kOctave = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    const bool shaped = (name.size() == 2 || sharp || flat) && name.back() >= '0' && name.back() <= '9';
    const std::size_t letter = shaped ? kOctave.find(name.front()) : std::string_view::npos;
    if (letter == std::string_view::npos) throw std::runtime_error(fmt::format("'{}' is not a note", name));
    return 12 * (name.back() - '0' + 1) + static_cast<int>(letter) + sharp - flat;
}

class ScoreReader {
public:
    ScoreReader(const Phrases& phrases, double stepsPerBar) : phrases_(phrases), stepsPerBar_(stepsPerBar) {}

    void read(const std::string& notation) {
        std::istringstream words(notation);
        for (std::string word; words >> word;) {
            const double times = takeCount(word, '*');
            for (int i = 0; i < times; ++i) readWord(word);
        }
    }

    std::vector<Note> takeNotes() { return std::move(notes_); }

private:
    void readWord(const std::string& word) {
        if (word == "|") {
            checkBarLine();
        } else if (word.starts_with('$')) {
            readPhrase(word.substr(1));
        } else {
            readChord(word);
        }
    }

    void checkBarLine() const {
        // remainder measures to the nearest multiple, so a clock that rounding left just short of
        // the bar line passes too. With 4 steps to a bar, 3.9999999 passes, while 5 is off by 1
        // and is reported in bar ceil(1.25) = 2.
        if (std::abs(std::remainder(now_, stepsPerBar_)) < kStepTolerance) return;
        throw std::runtime_error(
            fmt::format("a bar line falls inside bar {}", std::ceil(now_ / stepsPerBar_)));
    }

    void readPhrase(const std::string& name) {
        const auto phrase = phrases_.find(name);
        if (phrase == phrases_.end()) throw std::runtime_error(fmt::format("no phrase is named '{}'", name));
        if (!open_.insert(name).second)
            throw std::runtime_error(fmt::format("phrase '{}' holds itself", name));
        read(phrase->second);
        // Only phrases still being read count as open, so the same one may be used again
        // afterwards.
        open_.erase(name);
    }

    void readChord(std::string word) {
        const double length = takeCount(word, ':');
        const double level = takeLevel(word);
        if (word != ".") {
            // The extra `+` makes getline deliver an empty last name, so that readPitch refuses
            // `C4+` or a bare `!` instead of it being passed over.
            std::istringstream names(word + '+');
            for (std::string name; std::getline(names, name, '+');) {
                notes_.push_back({readPitch(name), now_, length, level});
            }
        }
        now_ += length;
    }

    const Phrases& phrases_;
    double stepsPerBar_;
    std::set<std::string> open_;
    std::vector<Note> notes_;
    double now_ = 0;
};

}  // namespace

std::vector<Note> readScore(const std::string& notation, const Phrases& phrases, double stepsPerBar) {
    ScoreReader reader(phrases, stepsPerBar);
    reader.read(notation);
    return reader.takeNotes();
}

double readNumber(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    // from_chars may stop early, as at the `a` in `12a`, and it accepts `inf` and `nan`, hence the
    // three checks.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    }
    return number;
}

}  // namespace quintara::packer::sound
