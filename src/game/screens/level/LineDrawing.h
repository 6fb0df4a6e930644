#pragma once

#include "game/screens/level/MoveResolution.h"

namespace quintara {

/// The line under the finger: from fish to neighbouring fish of one colour, and back again. When the finger
/// lifts, a line that is long enough goes to the move resolution.
class LineDrawing {
public:
    LineDrawing(Sprite& screen, Board& board, const Goal& goal, const SuperFish& superFish,
                const CountedFish& countedFish, const BoosterBar& boosters, const MoveResolution& resolution)
        : screen_(screen),
          board_(board),
          goal_(goal),
          superFish_(superFish),
          countedFish_(countedFish),
          boosters_(boosters),
          resolution_(resolution) {}

    bool isDrawing() const { return !chooseAnimal_.empty(); }

    void begin(const Animal& fish);
    /// Takes the fish that the finger has crossed between two points of the stage.
    void follow(Point from, Point to);
    void end();
    /// Drops the line, if there is one, without a move.
    void selectedCancel();

private:
    int touchCount() const { return static_cast<int>(chooseAnimal_.size()); }
    void reach(Point finger);
    void stepForward(Row& cell);
    void generateSelectLine(const Row& cell, const Row& last);
    void stepBack();
    void showPreviews();
    void changeCounter(const std::string& text, const Row& cell);
    void clear();

    Sprite& screen_;
    Board& board_;
    const Goal& goal_;
    const SuperFish& superFish_;
    const CountedFish& countedFish_;
    const BoosterBar& boosters_;
    const MoveResolution& resolution_;

    Board::Cells chooseAnimal_;  ///< The cells of the line; the last is its head.
    Ref<Sprite> counterContainer_;
};

}  // namespace quintara
