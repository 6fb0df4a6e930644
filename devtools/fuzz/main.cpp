// Runs one fuzz target under libFuzzer:
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     build/fuzz/fuzzer save|level|catalogue|server [-max_total_time=600] [libFuzzer's other options]
//
// The corpus grows in corpus/TARGET beside the program. A finding is written to the current folder; name its
// file after the target to run it again.

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "fuzz/Mutator.h"
#include "fuzz/Targets.h"
#include "platform/testing/TestPlatform.h"

using namespace quintara;

namespace {

const FuzzTarget* target = nullptr;

/// Puts the seeds into the target's corpus, and answers that folder.
std::string sowCorpus() {
    const auto folder = TestPackage::root().parent_path() / "corpus" / target->name;
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const FuzzInput& seed : target->seeds()) {
        std::ofstream(folder / fmt::format("seed-{}", ++number), std::ios::binary) << seed.toText();
    }
    return folder;
}

FuzzInput inputOf(const std::uint8_t* data, std::size_t size) {
    return FuzzInput::fromText(std::string(data, data + size));
}

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<std::string> words(*argv, *argv + *argc);
    for (const FuzzTarget& known : fuzzTargets()) {
        if (words.size() > 1 && words[1] == known.name) target = &known;
    }
    if (!target) {
        fmt::print(stderr, "Usage: fuzzer save|level|catalogue|server [-OPTION=VALUE...] [FINDING...]\n");
        std::exit(EXIT_FAILURE);
    }
    words.erase(words.begin() + 1);
    // Leaks are reported at the end only: the painted texts that are kept would have every input run twice.
    words.insert(words.begin() + 1,
                 {"-max_len=131072", "-timeout=20", "-detect_leaks=0", "-print_final_stats=1"});
    if (words.back().starts_with('-')) words.push_back(sowCorpus());

    static std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    *argc = static_cast<int>(arguments.size());
    *argv = arguments.data();
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
    // Most changes of bytes end at the parser, which costs next to nothing.
    Random random(seed);
    if (random.index(2) == 0) return LLVMFuzzerMutate(data, size, maxSize);

    FuzzInput input = inputOf(data, size);
    input.document = mutated(input.document, random);
    const std::string text = input.toText();
    if (text.size() > maxSize) return size;
    std::ranges::copy(text, data);
    return text.size();
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run(inputOf(data, size));
    return 0;
}
}
