#pragma once

#include "game/rules/Victory.h"
#include "game/screens/flow/LevelPanel.h"

namespace quintara {

class Game;

/// The panel that ends every play. Building it for a won play records the win, and opens the key award when
/// the challenge is done; it then stays hidden until `showResultAnims`.
class GameResultScreen : public LevelPanel {
public:
    /// The level lies beneath the panel, and outlives it.
    explicit GameResultScreen(Game& game) : game_(game) {}

    MenuButtons* restartBtn = nullptr;  ///< TRY AGAIN after a loss.
    MenuButtons* homeBtn = nullptr;     ///< This and the next are there after a win only.
    MenuButtons* nextBtn = nullptr;
    MenuButtons* closeBtn = nullptr;  ///< After a loss only.

    /// Slides the panel in, and then pops the stars.
    void showResultAnims();

protected:
    void onAddedToStage() override;

private:
    void addHeading(const Frames& character, const std::string& title);
    void buildWin();
    void buildLoss();
    void addScore(const std::string& label, double down);
    /// Answers whether the goal has anything to show.
    bool addGoalRow(double size, double down);
    void addRewards();
    void addWinButtons();
    void popStars();
    void logResult() const;

    Game& game_;
    Victory::Prize prize_;
    Stars stars_{};
};

}  // namespace quintara
