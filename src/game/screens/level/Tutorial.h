#pragma once

#include "game/screens/level/Board.h"
#include "game/screens/level/Lessons.h"

namespace quintara {

/// Runs a level's lesson: covers all cells but those that a step is about, and shows the step's message and
/// its hand. On a level without a lesson it only sounds, when play begins.
class Tutorial {
public:
    Tutorial(Sprite& screen, Board& board, int level)
        : screen_(screen), board_(board), steps_(lessonOf(level)) {}

    void onPlayPressed();
    void onPlayBegun();
    void onLineResolved();
    /// The cell that the next token must fly to, or null when tokens fly as usual.
    Row* tokenTarget() const;
    /// Shows the current step.
    void showTutorial();
    /// Ends a lesson that waits for a line which its open cells do not hold. For a board at rest.
    void endIfStuck();

    bool tutorialActive() const { return tutorialMessage_; }
    bool covers(const Row& cell) const;

private:
    const LessonStep& step() const { return steps_[tutorialPhase_]; }
    Row& firstOpenCell() const;
    void advance();
    void closeAllRows();
    void showFishTutorial();
    void showHandAnimation();
    void animHand(std::size_t stroke);
    void tutorialEnd();

    Sprite& screen_;
    Board& board_;
    std::vector<LessonStep> steps_;
    std::size_t tutorialPhase_ = 0;  ///< The index of the current step.
    Ref<Sprite> closedContainer_;    ///< The covers.
    Ref<Sprite> panel_;
    Ref<TextField> tutorialMessage_;
    Ref<Image> tutorialHand_;
};

}  // namespace quintara
