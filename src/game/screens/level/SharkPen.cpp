/*
 * Builds a pen of nine cells around the shark and closes it bar by bar. Three counted rods earn
 * the next bar, and a token flies to it for half a second; on landing the bar shows, and a cell
 * with all four sides barred leaves the shark's choices. The last bar leads to a score and then
 * the win.
 */
#include "game/screens/level/SharkPen.h"

#include "game/screens/level/Picking.h"

namespace quintara {
namespace {

constexpr int kRodsPerBar = 3;
constexpr int kMovesPerMood = 3;
constexpr int kGratingScore = 10000;
constexpr double kFlightSeconds = 0.5;
constexpr double kSwimSeconds = 0.5;
constexpr double kBeforeWinSeconds = 0.5;

/// The cells of the pen are numbered from 1, row by row; 5 is the middle.
struct Bar {
    int sharkNum;
    CagePos side;
    // Cell 1 shows how: bars 1, 12 and 13 are its top, left and right, and bar 20, the top of cell
    // 4, is its bottom, so that entry closes 1. No entry closes 5, so the middle stays open to the
    // shark.
    int closes = 0;  ///< The cell whose fourth side this is.
};

using enum CagePos;

/// Clockwise around the outside, then around the inside, the middle cell last.
constexpr std::array<Bar, LevelFile::kGratingBars> kBars{{
    {1, TOP},    {2, TOP},    {3, TOP},       {3, RIGHT},    {6, RIGHT},     {9, RIGHT},  //
    {9, BOTTOM}, {8, BOTTOM}, {7, BOTTOM},    {7, LEFT},     {4, LEFT},      {1, LEFT},   //
    {1, RIGHT},  {2, RIGHT},  {3, BOTTOM, 3}, {6, BOTTOM},   {9, LEFT, 9},   {8, LEFT},   //
    {7, TOP, 7}, {4, TOP, 1}, {5, TOP, 2},    {5, RIGHT, 6}, {5, BOTTOM, 8}, {5, LEFT, 4},
}};

// A cell marked empty does not count as a gap, so the refill leaves the pen alone.
void clearRowAroundShark(Row& row) {
    row.animal.dispose();
    row.empty = true;
}

}  // namespace

SharkPen::SharkPen(const LevelFile& file, Board& board, Scoring& scoring, Goal& goal,
                   ChallengeTracker& challenge, Outcome& outcome)
    : board_(board), scoring_(scoring), goal_(goal), challenge_(challenge), outcome_(outcome) {
    if (file.goal != GoalKind::Grating) return;
    const auto& cells = board.allRowsVector();
    // A grating level must hold a shark, with all eight cells around it on the board.
    changeGameFieldForShark(**std::ranges::find_if(cells, [](const Row* cell) { return cell->shark.get(); }));
}

void SharkPen::changeGameFieldForShark(const Row& middle) {
    shark_ = middle.shark;
    for (int i = 0; i < std::ssize(pen_); ++i) {
        Row* cell = pen_[i] = board_.findRowInAllRows(middle.posX + i % 3 - 1, middle.posY + i / 3 - 1);
        clearRowAroundShark(*cell);
        sharkRows_.push_back(cell);
    }
    for (const Bar& bar : kBars) addCage(bar.side, *pen_[bar.sharkNum - 1]);
}

void SharkPen::addCage(CagePos pos, const Row& row) {
    Cage& bar = board_.cagesContainer.add<Cage>(pos, row.bounds());
    bar.alpha = 0;
    cagesVector_.push_back(&bar);
}

void SharkPen::countMove() {
    if (!shark_ || ++movingCount_ % kMovesPerMood != 0) return;
    if (shark_->isAngry()) return shark_->first();
    shark_->second();
}

void SharkPen::countRod(const Row& cell) {
    if (cagesVector_.empty() || ++animalCage_ < kRodsPerBar) return;
    animalCage_ = 0;
    Cage& bar = *cagesVector_.front();
    // Taken off at once, so a rod counted during the flight goes toward the next bar.
    cagesVector_.pop_front();

    Bonused& token = board_.addToken(cell);
    board_.tweens().to(token, kFlightSeconds, {.x = bar.x, .y = bar.y}).onComplete([this, &token, &bar] {
        bonusedCageComplete(token, bar);
    });
    goal_.advance(GoalKind::Grating);
    if (cagesVector_.empty()) board_.after(kFlightSeconds, [this] { sharkRemove(); });
}

void SharkPen::bonusedCageComplete(Bonused& token, Cage& bar) {
    token.dispose();
    bar.alpha = 1;
    // With 9 bars waiting, 24 - 9 = 15 are earned, and the fifteenth closes cell 3. Going over the
    // earlier ones again changes nothing.
    for (const Bar& earned : std::span(kBars).first(kBars.size() - cagesVector_.size())) {
        if (earned.closes != 0) std::erase(sharkRows_, pen_[earned.closes - 1]);
    }
}

double SharkPen::moveShark() {
    if (!shark_) return 0;
    Row& from = board_.cellOf(*shark_);
    Board::Cells candidates = sharkRows_;
    // The shark's own cell may already be barred and so missing from the list; it can still swim
    // out of it.
    std::erase(candidates, &from);
    if (candidates.empty()) return 0;

    Row& to = *pickRandom(candidates);
    to.shark = std::exchange(from.shark, nullptr);
    board_.glide(*shark_, to, kSwimSeconds, Ease::Linear);
    return kSwimSeconds;
}

void SharkPen::sharkRemove() {
    challenge_.count(Feat::GratingBuilt);
    shark_->second();
    scoring_.showRowScore(kGratingScore, board_.cellOf(*shark_));
    board_.after(kBeforeWinSeconds, [this] { outcome_.win(); });
}

}  // namespace quintara
