/*
 * Runs one level from its opening to its end. Starting shows the banner and the intro, and play
 * opens when the intro calls back. From then on touches go to the line under way, to the boosters
 * or to a new line, and a used-up limit is judged once no move is running. The view copies the
 * state out for its readers.
 */
#include "game/screens/level/Play.h"

#include "game/consts/Prefs.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/level/MoveSearch.h"

namespace quintara {

// The level file is moved into file_ before hud_ is built, so from there on the level must be read
// from file_ and not from the parameter.
Play::Play(Sprite& screen, PlayState& state, int level, LevelFile file, double backgroundHeight)
    : screen_(screen),
      state_(state),
      level_(level),
      file_(std::move(file)),
      hud_(screen, level, file_.isMovesLevel(), backgroundHeight) {
    state.levelXML = file_.xml;
    state.allRowsVector = board_.allRowsVector();
    state.pauseBtn = hud_.pauseBtn;

    screen.touched.listen(screen, [this](const TouchEvent& event) { onTouch(event); });
    limit_.ranOut.listen(screen, [this] {
        ranOut_ = true;
        finishGame();
    });
    afterMove_.settled.listen(screen, [this] {
        tutorial_.endIfStuck();
        if (file_.isMovesLevel()) jellyfish_.checkChoked();
        finishGame();
    });
}

void Play::setUpPanel(LevelBeginScreen& panel) const {
    panel.levelTask->text = file_.sentence();
    boosters_.setUpPanel(panel);
}

void Play::start() {
    KestrinSounds::getInstance().changeMusic(MusicType::GAME_MUSIC);
    playSFX("enter_game");
    Prefs::level(level_).setFlag("firstPlay", false);
    Prefs::save();

    boosters_.refreshCounts();
    challenge_.showOpeningBanner();
    tutorial_.onPlayPressed();
    tallBoard_.showIntro([this] { begin(); });
}

void Play::begin() {
    begun_ = true;
    // Comes before the hold is released, so the limit starts on a window that already offers a
    // line where one can be made.
    findMoves(board_);
    limit_.hold(Limit::Hold::NotBegun, false);
    board_.startFishIdling();
    board_.startCrabIdling();
    board_.startDDirtIdling();
    tutorial_.onPlayBegun();
}

void Play::showMessages() {
    line_.selectedCancel();
    endSequence_.showMessages();
}

bool Play::takesInput() const {
    return begun_ && !afterMove_.isRunning() && !outcome_.isLost() && !endSequence_.hasBegun();
}

void Play::onTouch(const TouchEvent& event) {
    if (line_.isDrawing()) {
        // Movement is followed without asking takesInput; any other phase finishes the line or
        // drops it.
        if (event.phase == TouchPhase::Moved) return line_.follow(event.previous, event.position);
        // A loss to the jellyfish can come while the finger is down.
        return takesInput() ? line_.end() : line_.selectedCancel();
    }
    // The order matters: boosters see a touch only while input is on, and one that they take
    // starts no line.
    if (!takesInput() || boosters_.onTouch(event) || event.phase != TouchPhase::Began) return;
    if (const auto* fish = dynamic_cast<const Animal*>(event.target)) line_.begin(*fish);
}

void Play::finishGame() {
    // The move under way may yet reach the goal.
    if (!ranOut_ || afterMove_.isRunning()) return;
    // Cleared before the judgement, so one signal from the limit is judged once, and a later loss
    // after a bought continue needs a new signal.
    ranOut_ = false;
    if (goal_.isMet()) return;
    line_.selectedCancel();
    outcome_.runOut();
}

PlayView Play::view() const {
    PlayView view;
    for (const Row* cell : board_.currentRowsVector()) view.cells.push_back(viewOf(*cell));
    view.topRow = board_.currentBeginY();
    view.rowsBelow = board_.rowsBelowWindow();
    view.inputOn = takesInput() && screen_.touchable && !tallBoard_.showsPopUp();
    view.lessonRuns = tutorial_.tutorialActive();
    view.goal = file_.goal;
    view.progress = state_.currentTargetCount;
    view.need = file_.need;
    for (std::size_t i = 0; i < file_.collect.size(); ++i) {
        view.collect.push_back({file_.collect[i], goal_.collected()[i]});
    }
    return view;
}

PlayView::Cell Play::viewOf(const Row& cell) const {
    PlayView::Cell seen;
    seen.column = cell.posX;
    // Board rows become window rows: with the window starting at row 8, row 10 gives 2.
    seen.row = cell.posY - board_.currentBeginY();
    seen.center = cell.stageBounds().center();
    if (const Animal* fish = cell.animal) {
        seen.fish = fish->type;
        seen.mark = fish->shownMark();
        seen.counter = fish->shownCount();
        seen.captured = cell.conch;
        seen.exotic = fish->crown;
        seen.inLine = fish->animated;
        seen.token = fish->bonused;
        seen.idles = fish->isIdling();
    }
    // The idling of a crab or super oil replaces that of a fish; doubleDirt goes first where both
    // are set.
    if (cell.doubleDirt || cell.crab) seen.idles = cell.doubleDirt ? cell.doubleDirt->idle : cell.crab->idle;
    seen.oil = cell.dirt;
    seen.superOil = cell.crab;
    seen.crab = cell.doubleDirt;
    seen.jellyfish = cell.medusa;
    seen.submarine = cell.bathyscaphe;
    seen.wall = cell.wall;
    seen.shark = cell.shark;
    seen.closed = cell.empty;
    seen.inBlast = cell.select;
    seen.covered = tutorial_.covers(cell);
    return seen;
}

}  // namespace quintara
