/*
 * Handles a board that is taller than its window. The constructor builds the arrow hidden,
 * showIntro scrolls from the lowest rows to the top and then reveals the arrow and the notice, and
 * checksCrabsPosition later lowers the window row by row. The window's place is kept in Board;
 * this class reads it from there and scrolls the picture to match. When the level is not tall, the
 * arrow and its number stay null.
 */
#include "game/screens/level/TallBoard.h"

#include "game/screens/Look.h"
#include "game/screens/level/Hud.h"

namespace quintara {
namespace {

constexpr double kBeforeIntroSeconds = 0.5;
constexpr double kIntroSecondsPerRow = 0.35;
constexpr double kAfterIntroSeconds = 0.25;
constexpr double kNoticeFadeSeconds = 0.5;
constexpr double kNoticeSeconds = 1.5;
constexpr double kRowScrollSeconds = 0.5;
/// Super oil in this many rows at the window's bottom does not hold the window back.
constexpr int kRowsOfLookAhead = 2;

}  // namespace

TallBoard::TallBoard(Sprite& screen, const LevelFile& file, Board& board, SuperFish& superFish,
                     Point arrowFoot)
    : screen_(screen), file_(file), board_(board), superFish_(superFish) {
    if (file.isTall()) addArrow(arrowFoot);
}

void TallBoard::addArrow(Point foot) {
    arrowContainer_ = &screen_.add<Sprite>();
    const Rect arrow = addImageOfHeight(*arrowContainer_, textures().arrow, 0.5 * board_.cellSize).bounds();
    leftLines_ = &addHeavyText(*arrowContainer_, std::to_string(board_.rowsBelowWindow()),
                               0.68 * arrow.height, 0x2B3CE1, arrow.part(0.22, 0.07, 0.56, 0.62));
    arrowContainer_->place(foot, 0.5, 1);
    arrowContainer_->visible = arrowContainer_->touchable = false;
    // Beneath the boosters, whose popups open over it.
    screen_.moveTo(*arrowContainer_, screen_.indexOf(board_.scrollContainer) + 1);
}

void TallBoard::showIntro(std::function<void()> then) {
    if (!file_.isTall()) return then();
    // A board of 12 rows scrolls for 4.2 seconds, and `then` runs after 0.5 + 4.2 + 0.25 = 4.95
    // seconds.
    const double seconds = kIntroSecondsPerRow * file_.height;
    // Zero seconds: the view starts at the lowest rows and rests there before it scrolls up.
    scrollToRow(board_.rowsBelowWindow(), 0);
    board_.after(kBeforeIntroSeconds, [this, seconds] { scrollToRow(0, seconds); });
    board_.after(kBeforeIntroSeconds + seconds + kAfterIntroSeconds, [this, then = std::move(then)] {
        arrowContainer_->visible = true;
        showPopUp();
        then();
    });
}

void TallBoard::showPopUp() {
    Sprite& notice = screen_.add<Sprite>();
    popUpContainer_ = notice;
    addDimLayer(notice);
    Image& panel = addImageOfWidth(notice, textures().miniMessageWin, 0.8 * screen_.stageWidth());
    panel.centerOn(screen_.stageRect().center());
    addHeavyText(notice, "This level is toller.\nClear all the super oil slicks to reach the bottom!",
                 0.125 * panel.height(), kTitleText, panel.bounds().part(0.05, 0.05, 0.9, 0.9));

    board_.tweens().from(notice, kNoticeFadeSeconds, {.alpha = 0});
    // Counted from the start of the fade-in, so the notice stands at full strength for 1 second
    // and is gone after 2.
    board_.after(kNoticeSeconds, [this] { closePopUp(); });
}

void TallBoard::closePopUp() {
    // Disposed of only after the fade, so showsPopUp() still holds while the notice fades out.
    board_.tweens().to(*popUpContainer_, kNoticeFadeSeconds, {.alpha = 0}).onComplete([this] {
        popUpContainer_.dispose();
    });
}

double TallBoard::checksCrabsPosition() {
    const auto holdsBack = [this](const Row& cell) {
        // With currentEndY() at 7, oil in row 5 or above holds the window, while oil in rows 6 and
        // 7 does not.
        return cell.crab && cell.posY <= board_.currentEndY() - kRowsOfLookAhead;
    };
    if (file_.goal != GoalKind::SuperOil || board_.rowsBelowWindow() == 0) return 0;
    if (!board_.where(holdsBack).empty()) return 0;

    // The window must move first: the number on the arrow, the search for marks left above the
    // window and the scroll target are all read from its new place. One call moves one row, so a
    // further row takes another call.
    board_.moveWindowDown();
    leftLines_->setNumber(board_.rowsBelowWindow());
    superFish_.handOnMarks();
    scrollToRow(board_.currentBeginY(), kRowScrollSeconds);
    return kRowScrollSeconds;
}

void TallBoard::scrollToRow(int row, double seconds) {
    board_.scrollContainer.scrollTo(row * kPitch * board_.cellSize, seconds);
}

}  // namespace quintara
