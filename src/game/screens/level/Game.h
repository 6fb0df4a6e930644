#pragma once

#include <memory>

#include "engine/display/Sprite.h"
#include "game/screens/level/PlayState.h"
#include "platform/Files.h"

namespace quintara {

class Play;
struct LevelFile;
struct PlayView;

/// The screen of one play of one level. It reads the level's file and is what the other screens talk to;
/// its fields are those of PlayState, and the work is done by Play.
///
/// It dispatches `completed` when the level is won or lost, again after each bought continue, and after a
/// win once more when `showMessages` is through.
class Game : public Sprite, public PlayState {
public:
    explicit Game(int level);
    ~Game() override;

    /// Whether the file has been read and the board built. Until then PLAY must wait, and the functions
    /// below do nothing. A level that cannot be read returns to the map by itself.
    bool isReady() const { return play_ != nullptr; }

    /// Starts play, after PLAY.
    void scrollingGame();

    /// These stop the clock of a time level for the pause panel, and let it go on.
    void pauseTimer();
    void startTimer();
    /// These stop it because the level has ended, and start it again after a bought continue.
    void removeTimer();
    void addTimer();
    /// Shows `timeLeft`.
    void refreshTime();

    /// The end sequence of a won level.
    void showMessages();
    /// The banner of a challenge that has been met.
    void showChallengeComplete();
    void closeAllBoosterPopup();

    /// Empty until it is ready.
    PlayView view() const;

protected:
    void onAddedToStage() override;

private:
    void loadLevel(const Files& folder);
    void onLevelLoaded(LevelFile file);
    void onLevelUnusable(const Files& folder, const Failure& failure);

    int currentLevel_;
    Rect background_;
    std::unique_ptr<Play> play_;
};

}  // namespace quintara
