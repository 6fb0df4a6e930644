#pragma once

#include "GameTest.h"
#include "Pictures.h"
#include "game/consts/DefaultPrefs.h"
#include "game/consts/Prefs.h"
#include "game/screens/flow/GameResultScreen.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/level/Game.h"
#include "harness/FlowPlay.h"
#include "harness/MapPlay.h"

namespace quintara {

/// A player with 150 gems and full energy, who has come as far as a level without a lesson or a challenge.
class FlowTest : public GameTest {
protected:
    static constexpr int kLevel = 8;
    static constexpr int kGems = 150;

    static inline const ShortLevel kLostByMoves{.levelScore = ShortLevel::kOutOfReach};
    static inline const ShortLevel kThreeStars{.starScores = {100, 200, ShortLevel::kMoveScore}};
    static ShortLevel lostByTime(int seconds) {
        return {.moves = 0, .time = seconds, .levelScore = ShortLevel::kOutOfReach};
    }

    FlowTest() { prepareProgress(*this, kLevel - 1); }

    /// These start the application, ending an earlier run, and go to the level's panel, into play, and on
    /// through one move to the result.
    void open(const ShortLevel& file = {}, int level = kLevel) {
        if (isRunning()) quit();
        file.sketch().store(*this, level);
        start();
        openPanel(*this, level);
    }
    void play(const ShortLevel& file = {}, int level = kLevel) {
        open(file, level);
        pressPlay(*this);
    }
    void win(const ShortLevel& file = {}, int level = kLevel) {
        play(file, level);
        makeMove(*this);
        awaitResult(*this);
    }

    /// Ends a run, and makes the saved file a fresh one of a player who has won up to `lastWon`.
    void startOver(int lastWon = kLevel - 1, int stars = 3) {
        kill();
        ASSERT_TRUE(storage.write(Prefs::prefsFileName, defaultPrefs().toFileText()));
        prepareProgress(*this, lastWon, stars);
    }

    /// Before the start: changes the saved record of the level.
    void editLevel(const std::function<void(const Xml& record)>& edit, int level = kLevel) {
        editSave([&](const Xml& prefs) {
            edit(prefs.child("player").find("level", "num", std::to_string(level)));
        });
    }

    Game& game() const { return *main().gameScreen; }
    LevelBeginScreen& panel() const { return *main().gameBeginScreen; }
    GameResultScreen& result() const { return *main().gameResultScreen; }
    int savedNumber(const char* attribute) const { return savedPlayer().getInt(attribute); }
    /// Whether the map is all there is on the screen.
    bool showsOnlyMap() const { return main().levelsScreen && main().children().size() == 1; }
};

}  // namespace quintara
