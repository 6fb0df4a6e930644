// monkey [--seed S] [--touches N]
//
// Throws about N touches at the game, among back keys, backgrounding, clock jumps, restarts, a failing disk
// and a bad network, and prints how often it reached each screen and outcome.
//
// It plays in rounds, each in a process of its own and from another saved game. A round that crashes, hangs,
// finds a dead end or sees a rule broken is reported with the arguments that play it again, and makes the
// exit status 1.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "game/items/UITextures.h"
#include "game/tools/Bitmaps.h"
#include "harness/Arguments.h"
#include "monkey/Monkey.h"

namespace {

using namespace quintara;

constexpr long kTouchesInARound = 2000;
constexpr unsigned kHangSeconds = 300;
constexpr int kMostFailures = 10;

/// The package keeps what was read, so the rounds inherit it.
void readAtlases() {
    for (int page = 1; page <= UITextures::kPages; ++page) (void)TestPackage().read(Bitmaps::atlasFile(page));
}

int playRound(std::uint64_t seed, long touches, Tally& tally) {
    Monkey monkey(seed, tally);
    try {
        monkey.shake(tally["touches"] + touches);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        if (monkey.game().isRunning()) {
            const auto texts = monkey.game().texts();
            const auto topmost = std::span(texts).last(std::min<std::size_t>(texts.size(), 20));
            fmt::print(stderr, "The topmost texts: {}\n", fmt::join(topmost, " | "));
        }
        return EXIT_FAILURE;
    }
}

bool survivesRound(std::uint64_t seed, long touches, Tally& tally) {
    tally.count("rounds");
    const pid_t child = fork();
    if (child == 0) {
        alarm(kHangSeconds);
        std::exit(playRound(seed, touches, tally));  // Not `_exit`, which would skip the search for leaks.
    }
    int status = -1;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status)) {
        fmt::print(stderr, "{}\n",
                   WTERMSIG(status) == SIGALRM ? "The game hangs" : strsignal(WTERMSIG(status)));
    }
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    long touches = 20'000;
    const bool understood = readOptions(argc, argv, [&](std::string_view name, std::string_view value) {
        return name == "--seed" ? readNumber(value, seed) : name == "--touches" && readNumber(value, touches);
    });
    if (!understood) {
        fmt::print(stderr, "usage: monkey [--seed S] [--touches N]\n");
        return 2;
    }

    readAtlases();
    Tally tally;
    int failures = 0;
    for (; tally["touches"] < touches && failures < kMostFailures; seed = std::mt19937_64(seed)()) {
        const long share = std::min(kTouchesInARound, touches - tally["touches"]);
        if (survivesRound(seed, share, tally)) continue;
        fmt::print(stderr, "FAILED: monkey --seed {} --touches {}\n\n", seed, share);
        ++failures;
    }
    tally.print();
    fmt::print("{:>10}  failures\n", failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
