#pragma once

#include "GameTest.h"
#include "game/consts/Prefs.h"
#include "game/items/Booster.h"
#include "game/items/MenuButtons.h"
#include "harness/BoardPlay.h"

namespace quintara {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// Plays sketches of levels by touches.
class BoardTest : public GameTest {
protected:
    /// From a lifted finger to the next input, when only fish go: their clip, and the rest after the refill.
    static constexpr double kMoveSeconds = 10.0 / 24 + 0.4;

    struct Super {
        Spot spot;
        BonusType kind;
    };

    /// A time that is right to within the frames in which its steps happen to end.
    static auto about(double seconds) { return testing::DoubleNear(seconds, 3.5 * kFrameSeconds); }

    void play(const Sketch& sketch, int level = kPlainLevel) {
        playSketch(*this, sketch, level);
        reports = 0;
        game().completed.listen(game(), [this] { ++reports; });
        audio.clear();
    }

    /// Plays `sketch` as the lower rows of a board that nothing drops into, and earns tokens above them.
    /// Tries until chance has made exactly these super fish, one or two.
    void playWithSuperFish(Sketch sketch, const std::vector<Super>& wanted) {
        const int length = wanted.size() == 1 ? 7 : 10;
        sketch.rows.insert(sketch.rows.begin(),
                           {"-------", "rrrrrrr", length == 7 ? "-------" : "----rrr", "-------"});
        sketch.rows.resize(kWindowRows, "-------");
        const auto isMade = [this](const Super& one) {
            return at(one.spot.column, one.spot.row).mark == one.kind;
        };
        for (int attempt = 0; attempt == 0 || !std::ranges::all_of(wanted, isMade); ++attempt) {
            if (attempt == 5000) throw std::runtime_error("The tokens never land there");
            play(sketch);
            move(snake(1, length));
        }
        audio.clear();
    }

    /// Draws a line, and answers the seconds until the board takes input again.
    double move(const Spots& line) {
        drawLine(*this, line);
        return awaitInput(*this);
    }
    /// Draws a line, and answers what it scored at once.
    int scored(const Spots& line) {
        const int before = game().scoreCount;
        drawLine(*this, line);
        return game().scoreCount - before;
    }
    double awaitReport(int count = 1) {
        return waitUntil([&] { return reports >= count; });
    }
    void tapBooster(BoosterType type) { tap(barBooster(*this, type).icon); }

    Game& game() const { return *main().gameScreen; }
    PlayView view() const { return viewOf(*this); }
    PlayView::Cell at(int column, int row) const { return view().at(column, row); }
    std::vector<std::string> rows() const { return rowsOf(view()); }
    int movesLeft() const { return game().movesLeftText->number(); }
    bool showsText(std::string_view text) const { return shows(text, &game()); }

    template <class Test>
    int countCells(Test test) const {
        return static_cast<int>(std::ranges::count_if(view().cells, test));
    }
    int lineLength() const { return countCells(&PlayView::Cell::inLine); }
    int marks() const {
        return countCells([](const auto& cell) { return cell.mark != BonusType::NONE; });
    }

    /// The first three cells of the top row.
    const Spots topThree = straight({0, 0}, 3);
    int reports = 0;  ///< How often the level screen has dispatched `completed`.
};

}  // namespace quintara
