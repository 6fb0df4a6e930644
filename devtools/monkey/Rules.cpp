/*
 * Checks the running game and its saved file, and throws on the first thing that does not hold.
 * check looks at the screens and the player's counters, and goes on to the file only when the disk
 * has seen another rename. checkSavedFile reads and parses the file afresh, then compares each
 * level with what the last read left in bests_, which outlives restarts of the game.
 */
#include "monkey/Rules.h"

#include <fmt/core.h>

#include <stdexcept>

#include "game/consts/Prefs.h"
#include "game/screens/aquarium/FishesOrbanel.h"
#include "game/screens/level/Game.h"
#include "game/screens/map/Levels.h"

namespace quintara {
namespace {

constexpr int kMostEnergy = 5;

template <class... Args>
void require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(complaint, std::forward<Args>(args)...));
}

void checkCounters(const Xml& player) {
    const int energy = player.getInt("life");
    const int gems = player.getInt("gems");
    require(energy >= 0 && energy <= kMostEnergy, "The energy is {}", energy);
    require(gems >= 0, "The gems are {}", gems);
}

}  // namespace

void Rules::check() {
    const Main& main = game_.main();
    const int baseScreens = !!main.levelsScreen + !!main.gameScreen + !!main.fishesSelk;
    require(baseScreens == 1, "There are {} base screens", baseScreens);
    const DisplayObject* lowest = main.children().front().get();
    require(lowest == main.levelsScreen.get() || lowest == main.gameScreen.get() ||
                lowest == main.fishesSelk.get(),
            "An overlay lies buried beneath the base screen");
    checkCounters(Prefs::player());
    // std::exchange stores the new count and returns the old one. As that starts at -1, the first
    // check reads the file too.
    if (std::exchange(renamesSeen_, game_.fileSystem.renames) != game_.fileSystem.renames) checkSavedFile();
}

void Rules::checkSavedFile() {
    tally_.count("saved files checked");
    const auto file = game_.storage.read(Prefs::prefsFileName);
    // A failed read is passed on as if parsing had failed, so one test covers both.
    const auto prefs = file ? Xml::parse(**file) : file.failure();
    if (!prefs) throw std::runtime_error("The saved file is not whole: " + prefs.error());
    for (const char* name : {"player", "options", "news", "faq1", "faq2", "faq3", "faq4", "help"}) {
        require(static_cast<bool>(prefs->child(name)), "The saved file has no {}", name);
    }
    checkCounters(prefs->child("player"));
    checkLevels(prefs->child("player"));
}

void Rules::checkLevels(const Xml& player) {
    const auto levels = player.children("level");
    require(levels.size() == kLevelCount, "The saved file has {} levels", levels.size());
    // On the first read this fills bests_ with zeros, which stars and scores of 0 or more pass.
    bests_.resize(levels.size());

    int current = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Best now{levels[i].getInt("star"), levels[i].getInt("highScore")};
        const Best before = std::exchange(bests_[i], now);
        require(now.stars >= before.stars, "Level {}'s stars fell from {} to {}", i + 1, before.stars,
                now.stars);
        require(now.score >= before.score, "Level {}'s best score fell from {} to {}", i + 1, before.score,
                now.score);
        current += levels[i].getFlag("currentLevel") ? 1 : 0;
    }
    require(current == 1, "There are {} current levels", current);
}

}  // namespace quintara
