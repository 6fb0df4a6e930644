/*
 * Photographs loading, a missing file and a damaged save. The first two call `launch`, to picture
 * the game before it has started up.
 */
#include "game/consts/Prefs.h"
#include "screenshots/Tour.h"

namespace quintara {
namespace {

const Tour splash("start", [](GameDriver& game, const Shoot& shoot) {
    game.launch();
    game.waitUntil([&] { return game.shows("loading... 45%"); });
    shoot("splash");
});

const Tour failure("start", [](GameDriver& game, const Shoot& shoot) {
    // No content stands for a file that is not there.
    game.package.replaced["atfs/tex6.atf"] = std::nullopt;
    game.launch();
    game.wait(2);
    shoot("missing-file");
});

const Tour damaged("start", [](GameDriver& game, const Shoot& shoot) {
    // Cut off inside a tag, so it cannot parse.
    if (!game.storage.write(Prefs::prefsFileName, "<prefs><pla")) throw std::runtime_error("Cannot write");
    game.start();
    game.wait(1);
    shoot("damaged-save");
});

}  // namespace
}  // namespace quintara
