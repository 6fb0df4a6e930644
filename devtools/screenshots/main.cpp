// screenshots DIR [TOUR [WIDTH]]
//
// Plays the game by touches and writes a PNG of every screen and notable state, at three sizes, into
// DIR/<width>x<height>/. TOUR keeps to the tours whose names begin so, and WIDTH to one size.

#include <fmt/core.h>

#include "harness/Parallel.h"
#include "screenshots/Tour.h"

namespace {

using namespace quintara;

bool walk(const Tour& tour, const Screen& screen, const std::filesystem::path& root) {
    try {
        const auto folder = root / fmt::format("{}x{}", screen.width, screen.height);
        std::filesystem::create_directories(folder);
        GameDriver game(screen);
        tour.walk(game, [&](const std::string& name) {
            game.screenshot(folder / fmt::format("{}-{}.png", tour.name, name));
        });
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} at {}x{}: {}\n", tour.name, screen.width, screen.height, error.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.size() > 3 || arguments[0].starts_with('-')) {
        fmt::print(stderr, "usage: screenshots DIR [TOUR [WIDTH]]\n");
        return 2;
    }

    std::vector<std::pair<const Tour*, Screen>> walks;
    for (const Screen& screen :
         {Screen{1080, 2340}, Screen{768, 1024, "iPhone OS 8.1 iPad3,1"}, Screen{640, 960}}) {
        if (arguments.size() > 2 && arguments[2] != std::to_string(screen.width)) continue;
        for (const Tour* tour : Tour::all()) {
            if (arguments.size() > 1 && !std::string_view(tour->name).starts_with(arguments[1])) continue;
            walks.emplace_back(tour, screen);
        }
    }
    const auto walkOne = [&](std::size_t i) { return walk(*walks[i].first, walks[i].second, arguments[0]); };
    return runInParallel(walks.size(), walkOne) ? 0 : 1;
}
