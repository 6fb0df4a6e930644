// autoplay [--levels A-B] [--plays N] [--seed S] [--player casual|good]
//
// Plays the levels on all cores and prints a tab-separated row of figures for each;
// assets/levels/README.md says how to read them.

#include <fmt/core.h>

#include <algorithm>

#include "autoplay/Batch.h"
#include "harness/Arguments.h"

namespace {

using namespace quintara;
using Ending = AutoPlayer::Ending;

bool readOption(std::string_view name, std::string_view value, Batch& batch) {
    if (name == "--plays") return readNumber(value, batch.plays) && batch.plays > 0;
    if (name == "--seed") return readNumber(value, batch.seed);
    if (name == "--player") {
        batch.skill = value == "good" ? Skill::Good : Skill::Casual;
        return value == "good" || value == "casual";
    }
    // A lone number is both ends of the range.
    const auto dash = value.find('-');
    return name == "--levels" && readNumber(value.substr(0, dash), batch.firstLevel) &&
           readNumber(dash == std::string_view::npos ? value : value.substr(dash + 1), batch.lastLevel) &&
           1 <= batch.firstLevel && batch.firstLevel <= batch.lastLevel && batch.lastLevel <= kLevelCount;
}

/// The figure that so many percent of the wins stay below; 0 without a win.
int percentile(const std::vector<Trial>& trials, int Trial::*figure, std::size_t percent) {
    std::vector<int> figures;
    for (const Trial& trial : trials) {
        if (trial.ending == Ending::Won) figures.push_back(trial.*figure);
    }
    std::ranges::sort(figures);
    return figures.empty() ? 0 : figures[figures.size() * percent / 100];
}

void printRow(int level, const std::vector<Trial>& trials) {
    const auto count = [&](auto field, auto value) { return std::ranges::count(trials, value, field); };
    fmt::print("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", level, trials.size(),
               count(&Trial::ending, Ending::Won), count(&Trial::stars, 1), count(&Trial::stars, 2),
               count(&Trial::stars, 3), count(&Trial::challengeDone, true),
               count(&Trial::ending, Ending::Stuck), percentile(trials, &Trial::spare, 50),
               percentile(trials, &Trial::score, 35), percentile(trials, &Trial::score, 75));
}

}  // namespace

int main(int argc, char** argv) {
    Batch batch;
    if (!readOptions(argc, argv, [&](auto name, auto value) { return readOption(name, value, batch); })) {
        fmt::print(stderr, "usage: autoplay [--levels A-B] [--plays N] [--seed S] [--player casual|good]\n");
        return 2;
    }

    try {
        const auto byLevel = batch.run();
        fmt::print("level\tplays\twins\tstars1\tstars2\tstars3\tchallenge\tstuck\tspare\tscore35\tscore75\n");
        for (int level = batch.firstLevel; const auto& trials : byLevel) printRow(level++, trials);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
