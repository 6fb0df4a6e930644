// A short and repeatable stretch of each fuzz target. Under the sanitizers it finds what they find.

#include <gtest/gtest.h>

#include "fuzz/Mutator.h"
#include "fuzz/Targets.h"

namespace quintara {

void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.name;
}

namespace {

class Fuzzing : public testing::TestWithParam<FuzzTarget> {};

TEST_P(Fuzzing, TheGameSurvivesChangedInput) {
    constexpr int kInputs = 60;
    const auto seeds = GetParam().seeds();
    Random random(1);
    int accepted = 0;
    for (int i = 0; i < kInputs; ++i) {
        FuzzInput input = seeds[random.index(seeds.size())];
        input.document = mutated(input.document, random);
        ASSERT_NO_THROW(accepted += GetParam().run(input)) << input.toText();
    }
    EXPECT_GT(accepted, kInputs / 4) << "Too few inputs get into the game to show anything";
}

INSTANTIATE_TEST_SUITE_P(Each, Fuzzing, testing::ValuesIn(fuzzTargets().begin(), fuzzTargets().end()));

}  // namespace
}  // namespace quintara
