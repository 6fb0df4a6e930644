/*
 * Counts deeds by name and screens by watching for them, in one table whose order is also that of
 * the printout. count adds to a named row. look tries the rows that have a test on the running
 * game, adds one when a test turns true, and then counts the analytics events by name. Rows and
 * slots are tied only by their position in kEntries, so counts_ and showing_ take their size from
 * it.
 */
#include "monkey/Tally.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/consts/Prefs.h"
#include "game/screens/aquarium/FishesOrbanel.h"
#include "game/screens/aquarium/Shop.h"
#include "game/screens/level/Game.h"

namespace quintara {
namespace {

struct Entry {
    std::string_view name;
    bool (*shows)(const Main&) = nullptr;  ///< Null for what is counted by name.
};

template <auto field>
bool isOpen(const Main& main) {
    return (main.*field).get() != nullptr;
}

// Tests gameScreen first, so it answers false when no level is open rather than reach through a
// null pointer.
template <auto field>
bool levelHas(const Main& main) {
    return main.gameScreen && main.gameScreen.get()->*field;
}

// A level with two goals counts under both when it is won, so these rows may add up to more than
// the wins.
template <auto goal>
bool isWon(const Main& main) {
    return main.gameResultScreen && levelHas<&Game::successComplete>(main) && levelHas<goal>(main);
}

bool isInPlay(const Main& main) {
    return main.gameScreen && !main.gameBeginScreen;
}

// A deed or an analytics event must be spelled exactly as here, or it falls into the spare slot,
// which is not printed. The rows for moves and time lost read gameScreen unchecked, and so count
// on the continue offer standing over a level.
constexpr Entry kEntries[] = {
    {"touches"},
    {"taps"},
    {"holds"},
    {"drags"},
    {"lines"},
    {"wheel turns"},
    {"back keys"},
    {"backgroundings"},
    {"clock jumps"},
    {"restarts"},
    {"kills"},
    {"failed disk calls"},
    {"requests"},
    {"late answers"},
    {"failed answers"},
    {"hostile answers"},
    {"frames"},
    {"frames batched"},
    {"saved files checked"},
    {"waits for the board"},
    {"ways home"},
    {"rounds"},

    {"map", isOpen<&Main::levelsScreen>},
    {"challenge list", isOpen<&Main::challengesScreen>},
    {"featured challenge", isOpen<&Main::challengeLastScreen>},
    {"area dialog", isOpen<&Main::unlockNextAreaScreen>},
    {"area unlocked", isOpen<&Main::areaUnlockedScreen>},
    {"locked level", isOpen<&Main::lockedLevel>},
    {"energy dialog", isOpen<&Main::addEnergyScreen>},
    {"energized", isOpen<&Main::energizedScreen>},
    {"out of gems", isOpen<&Main::outOfGems>},
    {"rewards", isOpen<&Main::rewardsScreen>},
    {"pre-level panel", isOpen<&Main::gameBeginScreen>},
    {"level in play", isInPlay},
    {"pause", isOpen<&Main::pauseScreen>},
    {"exit confirmation", isOpen<&Main::exitConfirmWin>},
    {"ran-out banner", isOpen<&Main::outMovesMessageScreen>},
    {"continue offer", isOpen<&Main::continuePlayingScreen>},
    {"result", isOpen<&Main::gameResultScreen>},
    {"key award", isOpen<&Main::challengeCompleteScreen>},
    {"aquarium", isOpen<&Main::fishesSelk>},
    {"aquarium buy window", [](const Main& m) { return m.fishesSelk && m.fishesSelk->shop->mirtBuyWin; }},
    {"cup popup", isOpen<&Main::congratulationChallenge>},
    {"cups overview", isOpen<&Main::achievementScreen>},
    {"aquarium help", isOpen<&Main::helpScreen>},
    {"settings", isOpen<&Main::settingsScreen>},
    {"FAQ", isOpen<&Main::faqScreen>},
    {"news", isOpen<&Main::newsScreen>},
    {"sign-in offer", isOpen<&Main::signIntoFacebook>},
    {"loading", isOpen<&Main::loadingScreen>},
    {"no connection", isOpen<&Main::noInetScreen>},
    {"short message", isOpen<&Main::comingSoonScreen>},

    {"won: score", isWon<&Game::scoreTarget>},
    {"won: oil", isWon<&Game::dirtTarget>},
    {"won: super oil", isWon<&Game::crabTarget>},
    {"won: captured fish", isWon<&Game::conchTarget>},
    {"won: exotic fish", isWon<&Game::crownTarget>},
    {"won: collect", isWon<&Game::fishCombinationTarget>},
    {"won: submarines", isWon<&Game::bathyscapheTarget>},
    {"won: grating", isWon<&Game::sharkTarget>},
    {"lost: moves", [](const Main& m) { return m.continuePlayingScreen && m.gameScreen->movesLeftText; }},
    {"lost: time", [](const Main& m) { return m.continuePlayingScreen && !m.gameScreen->movesLeftText; }},
    {"lost: jellyfish", levelHas<&Game::ohNo>},
    {"chest opened", [](const Main& m) { return m.challengeCompleteScreen && m.rewardsScreen; }},
    {"friends known", [](const Main& /*m*/) { return static_cast<bool>(Prefs::friendsInfo); }},
    {"FB Connect"},
    {"Extra Moves/Times Used"},
    {"Booster Used"},
    {"Booster Bought"},
};

/// One past the table for a name that it does not have.
std::size_t indexOf(std::string_view name) {
    return std::ranges::find(kEntries, name, &Entry::name) - std::begin(kEntries);
}

}  // namespace

// counts_ has one slot more than the table, for unknown names, and plays_ one more than there are
// levels, so that a level number serves as its index.
Tally::Tally() : counts_(std::size(kEntries) + 1), plays_(kLevelCount + 1), showing_(std::size(kEntries)) {}

void Tally::count(std::string_view name) {
    ++counts_.items[indexOf(name)];
}

long Tally::operator[](std::string_view name) const {
    return counts_.items[indexOf(name)];
}

void Tally::look(GameDriver& game) {
    const Main& main = game.main();
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        const bool shows = kEntries[i].shows && kEntries[i].shows(main);
        // Remembers the new state in any case, but counts only a change from hidden to shown:
        // hidden, shown, shown, hidden, shown makes two.
        if (std::exchange(showing_[i], shows) || !shows) continue;
        ++counts_.items[i];
        // Picks out the one row with this test, so a level counts as played only once its
        // pre-level panel has gone.
        if (kEntries[i].shows == isInPlay) ++plays_.items[main.currentLevel];
    }
    // Takes the events and leaves an empty list behind, so that the next look does not count them
    // again.
    for (const auto& [name, parameters] : std::exchange(game.analytics.events, {})) count(name);
}

void Tally::print() const {
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        fmt::print("{:>10}  {}\n", counts_.items[i], kEntries[i].name);
    }
    fmt::print("{:>10}  different levels played\n",
               std::ranges::count_if(plays_.items, [](long plays) { return plays > 0; }));
}

}  // namespace quintara
