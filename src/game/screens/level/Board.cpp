/*
 * Keeps a level's cells in one flat list, row after row, and puts the pieces on them in layers.
 * The constructor makes the layers, builds the grid and then fills each cell from the plan of the
 * same index. The window is a slice of that list starting at currentBeginY_, so moving it down
 * changes an index and leaves the cells where they are. The searches and the idling work on this
 * slice.
 */
#include "game/screens/level/Board.h"

#include "game/screens/level/Hud.h"
#include "game/screens/level/Picking.h"

namespace quintara {
namespace {

constexpr double kTokenSize = 0.5;

template <class T>
void startIdling(Board::Cells candidates, Ref<T> Row::*piece, std::size_t count) {
    // With 7 asked for, 7 candidates start nothing and 8 start seven.
    if (candidates.size() <= count) return;
    for (; count > 0; --count) (takeRandom(candidates)->*piece)->idling();
}

}  // namespace

Board::Board(Sprite& screen, const Hud& hud, const LevelFile& file)
    : cellSize(hud.cellSize),
      scrollContainer(screen.add<ScrollContainer>(hud.window.width, hud.window.height)),
      gameFieldContainer(scrollContainer.content().add<Sprite>()),
      rowsContainer(gameFieldContainer.add<Sprite>()),
      dirtsContainer(gameFieldContainer.add<Sprite>()),
      conchsContainer(gameFieldContainer.add<Sprite>()),
      linesContainer(gameFieldContainer.add<Sprite>()),
      animalsContainer(gameFieldContainer.add<Sprite>()),
      cagesContainer(gameFieldContainer.add<Sprite>()),
      bonusedContainer(gameFieldContainer.add<Sprite>()),
      scoresContainer(gameFieldContainer.add<Sprite>()),
      file_(file) {
    scrollContainer.userScrolling = false;
    scrollContainer.setPosition(hud.window.at(0, 0));
    // Touches go to the animals layer alone, so a token or a score drawn above a piece cannot take
    // its touch.
    for (const auto& layer : gameFieldContainer.children())
        layer->touchable = layer.get() == &animalsContainer;

    buildGrid();
    gameFieldContainer.x = (hud.window.width - rowsContainer.width()) / 2;
    for (std::size_t i = 0; i < cells_.size(); ++i) fillingFieldFromXML(*cells_[i], file.cells[i]);
}

void Board::buildGrid() {
    for (int row = 0; row < file_.height; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Row& cell = rowsContainer.add<Row>(cellSize, column, row);
            cell.setPosition({column * kPitch * cellSize, row * kPitch * cellSize});
            cell.begin = row == 0;
            // findRowInAllRows and the window count on this order: a cell lies at row * kColumns +
            // column.
            cells_.push_back(&cell);
        }
    }
}

// Two members hold what the other's name suggests: cell.crab gets the DoubleDirt and
// cell.doubleDirt the Crab. Code that reads either must go by its type.
void Board::fillingFieldFromXML(Row& cell, const LevelFile::Cell& plan) {
    if (plan.hole) cell.emptyRow();
    if (plan.wall) cell.wall = create<Wall>(animalsContainer, cell);
    if (plan.shark) cell.shark = create<Shark>(animalsContainer, cell);
    if (plan.superOil) cell.crab = create<DoubleDirt>(animalsContainer, cell);
    if (plan.jellyfish) cell.medusa = create<Medusa>(animalsContainer, cell);
    if (plan.submarine) cell.bathyscaphe = create<Bathyscaphe>(animalsContainer, cell);
    if (plan.crab) cell.doubleDirt = create<Crab>(animalsContainer, cell);
    if (plan.oil) cell.dirt = create<Dirt>(dirtsContainer, cell);
    if (plan.hasFish) addFish(cell, plan);
}

void Board::addFish(Row& cell, const LevelFile::Cell& plan) {
    Animal& fish =
        plan.colour ? create<Animal>(animalsContainer, cell, *plan.colour) : createRandomAnimal(cell);
    cell.animal = fish;
    if (plan.conch > 0) cell.conch = create<Conch>(conchsContainer, cell);
    if (plan.crown > 0) fish.addCrown();
    // The cell is asked only now, when its fish, shell and crown are in place. One counter serves
    // both kinds and starts at the larger number: conch 3 and crown 5 give 5.
    if (cell.holdsCountedFish()) fish.addConchCrownCount(std::max(plan.conch, plan.crown));
}

std::span<Row* const> Board::currentRowsVector() const {
    return std::span(cells_).subspan(static_cast<std::size_t>(currentBeginY_) * kColumns,
                                     std::size_t{kWindowRows} * kColumns);
}

Board::Cells Board::where(const std::function<bool(const Row&)>& test) const {
    Cells found;
    for (Row* cell : currentRowsVector()) {
        if (test(*cell)) found.push_back(cell);
    }
    return found;
}

// Needs rowsBelowWindow() to be above 0, which is left to the caller; otherwise the slice would
// run past the end of the list.
void Board::moveWindowDown() {
    ++currentBeginY_;
    for (Row* cell : currentRowsVector().first(kColumns)) cell->begin = true;
}

Row* Board::findRowInAllRows(int column, int row) const {
    // Without the test of the column, -1 in row 3 would answer the last cell of row 2.
    if (column < 0 || column >= kColumns || row < 0 || row >= file_.height) return nullptr;
    return cells_[row * kColumns + column];
}

Row* Board::findRowInCurrentRows(int column, int row) const {
    return row >= currentBeginY() && row <= currentEndY() ? findRowInAllRows(column, row) : nullptr;
}

Row* Board::cellAt(Point point) const {
    const auto index = [this](double along) {
        // The middle of cell i lies at i * kPitch * cellSize + cellSize / 2, so this gives i
        // there, and 2.4 rounds to cell 2. The clamp keeps a far-off point within an int's range,
        // and -1 still names no cell.
        const double cells = (along - cellSize / 2) / (kPitch * cellSize);
        return static_cast<int>(std::lround(std::clamp<double>(cells, -1, LevelFile::kMaxRows)));
    };
    return findRowInCurrentRows(index(point.x), index(point.y));
}

Board::Cells Board::besides(const Row& cell) const {
    Cells found;
    for (const auto& [across, down] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        if (Row* other = findRowInCurrentRows(cell.posX + across, cell.posY + down)) found.push_back(other);
    }
    return found;
}

Animal& Board::createRandomAnimal(const Row& cell) {
    return create<Animal>(animalsContainer, cell, pickRandom(file_.fishesArray));
}

void Board::glide(Piece& piece, const Row& cell, double seconds, Ease ease) const {
    // The new place holds at once, so cellOf answers the new cell while the picture is still on
    // its way.
    piece.posX = cell.posX;
    piece.posY = cell.posY;
    // An older flight would otherwise go on pulling the picture to its own target.
    tweens().killTweensOf(piece);
    tweens().to(piece, seconds, {.x = cell.x, .y = cell.y}).ease(ease);
}

Bonused& Board::addToken(const Row& cell) {
    auto& token = bonusedContainer.add<Bonused>(kTokenSize * cellSize);
    token.setPosition(cell.center());
    return token;
}

void Board::startFishIdling(std::size_t count) const {
    startIdling(where([](const Row& cell) { return cell.animal; }), &Row::animal, count);
}

void Board::startCrabIdling(std::size_t count) const {
    const auto isStill = [](const Row& cell) { return cell.doubleDirt && !cell.doubleDirt->idle; };
    startIdling(where(isStill), &Row::doubleDirt, count);
}

void Board::startDDirtIdling(std::size_t count) const {
    startIdling(where([](const Row& cell) { return cell.crab && !cell.crab->idle; }), &Row::crab, count);
}

}  // namespace quintara
