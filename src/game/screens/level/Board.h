#pragma once

#include <functional>
#include <span>

#include "engine/controls/ScrollContainer.h"
#include "game/items/board/Row.h"
#include "game/screens/level/LevelFile.h"

namespace quintara {

struct Hud;

/// The cells of a level with their pieces, in layers, behind a window of eight rows. It finds cells, makes
/// pieces and moves their pictures; what happens when is for the others to say.
///
/// Play takes place in the window alone. "Window order" is row by row from the top, each from the left.
class Board {
public:
    using Cells = std::vector<Row*>;

    /// Builds the grid on `screen` and fills it as `file` says. Both must outlive the board.
    Board(Sprite& screen, const Hud& hud, const LevelFile& file);

    const double cellSize;
    ScrollContainer& scrollContainer;
    Sprite& gameFieldContainer;

    // The layers, from the bottom.
    Sprite& rowsContainer;
    Sprite& dirtsContainer;
    Sprite& conchsContainer;
    Sprite& linesContainer;
    Sprite& animalsContainer;  ///< Every piece but oil slicks and shells.
    Sprite& cagesContainer;
    Sprite& bonusedContainer;  ///< Tokens.
    Sprite& scoresContainer;

    const Cells& allRowsVector() const { return cells_; }
    /// The cells of the window, in window order.
    std::span<Row* const> currentRowsVector() const;
    /// Those of them for which `test` holds.
    Cells where(const std::function<bool(const Row&)>& test) const;

    /// The first and the last row of the window.
    int currentBeginY() const { return currentBeginY_; }
    int currentEndY() const { return currentBeginY_ + kWindowRows - 1; }
    int rowsBelowWindow() const { return file_.height - 1 - currentEndY(); }
    /// Moves the window of play down a row, without scrolling the picture.
    void moveWindowDown();

    /// These answer null outside the board, and outside the window.
    Row* findRowInAllRows(int column, int row) const;
    Row* findRowInCurrentRows(int column, int row) const;
    /// The window cell whose middle is nearest to a point of the board, or null.
    Row* cellAt(Point point) const;
    Row& cellOf(const Piece& piece) const { return *findRowInAllRows(piece.posX, piece.posY); }
    /// The window cells to the left, to the right, above and below, in this order.
    Cells besides(const Row& cell) const;

    /// Makes a piece in a cell. The caller links it.
    template <class T, class... Args>
    T& create(Sprite& layer, const Row& cell, Args... args) {
        T& piece = layer.add<T>(cellSize, args...);
        piece.setPosition(cell.position());
        piece.posX = cell.posX;
        piece.posY = cell.posY;
        return piece;
    }
    /// The same for a fish or rod of the draw set.
    Animal& createRandomAnimal(const Row& cell);
    /// Gives a piece another cell, and sends its picture there from wherever that is. The caller relinks it.
    void glide(Piece& piece, const Row& cell, double seconds, Ease ease) const;
    /// A token of half a cell's size, centred on a cell.
    Bonused& addToken(const Row& cell);

    /// These let `count` pieces of the window idle, but none unless there are more candidates than that.
    void startFishIdling(std::size_t count = 7) const;
    void startCrabIdling(std::size_t count = 3) const;
    void startDDirtIdling(std::size_t count = 3) const;

    Tweens& tweens() const { return gameFieldContainer.tweens(); }
    /// A delayed call that ends with the level screen.
    Handle after(double seconds, std::function<void()> call) const {
        return tweens().after(gameFieldContainer, seconds, std::move(call));
    }

private:
    void buildGrid();
    void fillingFieldFromXML(Row& cell, const LevelFile::Cell& plan);
    void addFish(Row& cell, const LevelFile::Cell& plan);

    const LevelFile& file_;
    Cells cells_;
    int currentBeginY_ = 0;
};

}  // namespace quintara
