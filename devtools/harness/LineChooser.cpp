#include "harness/LineChooser.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdlib>
#include <span>

namespace quintara {
namespace {

using Cell = PlayView::Cell;
using Line = LineChooser::Line;

constexpr int kCells = kColumns * kWindowRows;
using CellSet = std::bitset<kCells>;

constexpr std::size_t kShortestLine = 3;
constexpr int kTracesFromEachFish = 2;
/// The good player compares so many of the traced lines: one of the longer, and others that catch the eye.
/// Comparing them all plays far better than people do, and levels balanced against that would be cruel.
constexpr std::size_t kLinesCompared = 5;
constexpr double kLongerShare = 0.7;  ///< Of the longest line seen: what a casual player is content with.

// What a player knows of the rules.
constexpr int kFirstSuperFishLength = 7;
constexpr int kFurtherSuperFishLength = 3;
constexpr int kBlastWear = 5;

// What things are worth to the good player, in fish of a line.
constexpr double kBlastedFishWorth = 0.3;
constexpr double kSuperFishWorth = 2;
constexpr double kBlockerWorth = 2;
constexpr double kGoalPieceWorth = 8;  ///< A slick cleared, or a submarine one row deeper.
constexpr double kGoalFishWorth = 4;   ///< A fish collected, or one off a counter.
constexpr double kRodWorth = 1.5;
constexpr double kStirWorth = 1;  ///< A new fish beside a goal piece, which may give it a line.

/// The up to eight cells around a cell.
const std::vector<int>& around(int index) {
    static const auto table = [] {
        std::array<std::vector<int>, kCells> cells;
        for (int a = 0; a < kCells; ++a) {
            for (int b = 0; b < kCells; ++b) {
                const int columns = std::abs(a % kColumns - b % kColumns);
                const int rows = std::abs(a / kColumns - b / kColumns);
                if (std::max(columns, rows) == 1) cells[a].push_back(b);
            }
        }
        return cells;
    }();
    return table[index];
}

bool isBlocker(const Cell& cell) {
    return cell.superOil || cell.crab || cell.jellyfish;
}

/// What the good player expects of one line, and how much that is worth.
class Prospect {
public:
    Prospect(const PlayView& view, std::span<const int> line)
        : view_(view), length_(static_cast<int>(line.size())), colour_(*view.cells[line.front()].fish) {
        BonusType carried = BonusType::NONE;
        for (const int index : line) {
            line_.set(index);
            const BonusType mark = view.cells[index].mark;
            if (mark == BonusType::NONE) continue;
            carried = carried == BonusType::NONE ? mark : BonusType::HORIZONTAL_VERTICAL;
        }
        const Cell& head = view.cells[line.back()];
        if (clearsRow(carried)) blastRow(head.row);
        if (clearsColumn(carried)) blastColumn(head.column);

        hit_ = line_ | blast_;
        for (const int index : line) {
            if (!blast_[index] || index == line.back()) hitBlockersBeside(index);
        }
    }

    bool blasts() const { return blast_.any(); }

    double worth() const {
        double worth = length_ + collectWorth();
        if (length_ >= kFirstSuperFishLength) {
            const int superFish = 1 + (length_ - kFirstSuperFishLength) / kFurtherSuperFishLength;
            worth += kSuperFishWorth * superFish;
        }
        for (int index = 0; index < kCells; ++index) {
            if (!hit_[index]) continue;
            const Cell& cell = view_.cells[index];
            if (!cell.fish && !isBlocker(cell)) continue;
            if (isBlocker(cell)) worth += kBlockerWorth;
            if (cell.fish && !line_[index]) worth += kBlastedFishWorth;
            worth += goalWorth(index);
        }
        return worth;
    }

private:
    // A super fish that a blast hits fires across it.
    void blastRow(int row) {
        for (int column = 0; column < kColumns; ++column) {
            if (setsOff(row * kColumns + column)) blastColumn(column);
        }
    }

    void blastColumn(int column) {
        for (int row = 0; row < kWindowRows; ++row) {
            if (setsOff(row * kColumns + column)) blastRow(row);
        }
    }

    /// Adds a cell to the blast, and answers whether that sets off a further super fish.
    bool setsOff(int index) {
        const bool isNew = !blast_[index];
        blast_.set(index);
        return isNew && !line_[index] && view_.cells[index].mark != BonusType::NONE;
    }

    void hitBlockersBeside(int index) {
        const Cell& fish = view_.cells[index];
        for (const int other : around(index)) {
            const Cell& cell = view_.cells[other];
            if (isBlocker(cell) && (cell.row == fish.row || cell.column == fish.column)) hit_.set(other);
        }
    }

    double collectWorth() const {
        for (const auto& wanted : view_.collect) {
            if (wanted.colour != colour_) continue;
            const int groups = std::min(length_ / wanted.combination, wanted.count - wanted.collected);
            return kGoalFishWorth * groups * wanted.combination;
        }
        return 0;
    }

    /// What hitting the fish or blocker of one cell does for the goal.
    double goalWorth(int index) const {
        const Cell& cell = view_.cells[index];
        switch (view_.goal) {
        case GoalKind::Oil:
            return cell.oil ? kGoalPieceWorth + awkwardness(index) : stirWorth(index, &Cell::oil);
        case GoalKind::SuperOil: return cell.superOil ? kGoalPieceWorth : stirWorth(index, &Cell::superOil);
        case GoalKind::Submarines: return liesUnderSubmarine(cell) ? kGoalPieceWorth : 0;
        case GoalKind::Captured:
            return cell.captured ? kGoalFishWorth * wear(index) : stirWorth(index, &Cell::captured);
        case GoalKind::Exotic:
            return cell.exotic ? kGoalFishWorth * wear(index) : stirWorth(index, &Cell::exotic);
        case GoalKind::Grating: return cell.fish == AnimalType::CAGE ? kRodWorth : 0;
        case GoalKind::Score: return wear(index);
        case GoalKind::Collect: return 0;
        }
        return 0;
    }

    /// The fewer fish lie round a cell, the more rarely a line comes by.
    int awkwardness(int index) const {
        constexpr int kNeighbours = 8;
        const auto holdsFish = [this](int other) { return view_.cells[other].fish.has_value(); };
        return kNeighbours - static_cast<int>(std::ranges::count_if(around(index), holdsFish));
    }

    double stirWorth(int index, bool Cell::*isGoalPiece) const {
        const auto gains = [&](int other) {
            const Cell& cell = view_.cells[other];
            return cell.*isGoalPiece && cell.fish != view_.cells[index].fish;
        };
        return std::ranges::any_of(around(index), gains) ? kStirWorth : 0;
    }

    bool liesUnderSubmarine(const Cell& cell) const {
        for (int row = 0; row < cell.row; ++row) {
            if (view_.at(cell.column, row).submarine) return true;
        }
        return false;
    }

    /// How far the counter of a captured or exotic fish goes down.
    int wear(int index) const {
        return std::min(view_.cells[index].counter,
                        (line_[index] ? length_ : 0) + (blast_[index] ? kBlastWear : 0));
    }

    const PlayView& view_;
    int length_;
    AnimalType colour_;
    CellSet line_, blast_;
    CellSet hit_;  ///< The line, the blast, and the blockers beside the line.
};

Line mostUseful(const PlayView& view, const std::vector<Line>& lines) {
    std::span<const int> best;
    double bestWorth = 0;
    for (const Line& line : lines) {
        // A blast fires where the line ends, so stopping short may aim it better.
        for (std::span<const int> part = line; part.size() >= kShortestLine;
             part = part.first(part.size() - 1)) {
            const Prospect prospect(view, part);
            if (const double worth = prospect.worth(); worth > bestWorth) {
                best = part;
                bestWorth = worth;
            }
            if (!prospect.blasts()) break;
        }
    }
    return {best.begin(), best.end()};
}

}  // namespace

Line LineChooser::choose(const PlayView& view) {
    std::vector<Line> lines = traceLines(view);
    if (lines.empty()) return {};
    // Whoever is shown a line draws all of it.
    if (view.lessonRuns) return oneOfTheLonger(std::move(lines), 1);
    Line longer = oneOfTheLonger(lines, kLongerShare);
    if (skill_ == Skill::Casual) return longer;

    std::vector<Line> compared{longer};
    while (compared.size() < kLinesCompared) compared.push_back(lines[random_.index(lines.size())]);
    return mostUseful(view, compared);
}

std::vector<Line> LineChooser::traceLines(const PlayView& view) {
    std::vector<Line> lines;
    for (int start = 0; start < std::ssize(view.cells); ++start) {
        if (!view.cells[start].fish || view.cells[start].covered) continue;
        for (int trace = 0; trace < kTracesFromEachFish; ++trace) {
            if (Line line = traceFrom(view, start); line.size() >= kShortestLine) {
                lines.push_back(std::move(line));
            }
        }
    }
    return lines;
}

/// Wanders from fish to fish of one colour until it can go no further.
Line LineChooser::traceFrom(const PlayView& view, int start) {
    Line line, steps{start};
    CellSet taken;
    while (!steps.empty()) {
        line.push_back(steps[random_.index(steps.size())]);
        taken.set(line.back());
        steps.clear();
        for (const int next : around(line.back())) {
            const Cell& cell = view.cells[next];
            if (!taken[next] && !cell.covered && cell.fish == view.cells[start].fish) steps.push_back(next);
        }
    }
    return line;
}

Line LineChooser::oneOfTheLonger(std::vector<Line> lines, double shareOfLongest) {
    const double enough =
        shareOfLongest * static_cast<double>(std::ranges::max(lines, {}, &Line::size).size());
    std::erase_if(lines, [enough](const Line& line) { return static_cast<double>(line.size()) < enough; });
    return lines[random_.index(lines.size())];
}

}  // namespace quintara
