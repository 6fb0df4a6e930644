#pragma once

#include "game/screens/level/SuperFish.h"

namespace quintara {

/// What a level of more than eight rows adds: the intro scroll, the notice, the arrow that counts the rows
/// below, and on the super oil goal a window that follows the oil down.
class TallBoard {
public:
    /// The arrow stands on `arrowFoot`, a point of the stage.
    TallBoard(Sprite& screen, const LevelFile& file, Board& board, SuperFish& superFish, Point arrowFoot);

    /// Shows the whole board from the bottom up, and then calls `then`; at once when it is not tall.
    void showIntro(std::function<void()> then);
    /// The notice, which takes every touch while it shows.
    bool showsPopUp() const { return popUpContainer_; }

    /// Moves the window down one row if it may, and answers the seconds that takes; 0 when it stays.
    double checksCrabsPosition();

private:
    void addArrow(Point foot);
    void showPopUp();
    void closePopUp();
    void scrollToRow(int row, double seconds);

    Sprite& screen_;
    const LevelFile& file_;
    Board& board_;
    SuperFish& superFish_;
    Sprite* arrowContainer_ = nullptr;
    TextField* leftLines_ = nullptr;
    Ref<Sprite> popUpContainer_;
};

}  // namespace quintara
