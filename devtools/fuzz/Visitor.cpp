/*
 * Plays the game by itself, so that odd input is not only read but used: it opens dialogs, shops,
 * taps buttons and draws lines. arrive() comes first and leave() last, with the visits between
 * them in any number. Time is simulated, as hurry() moves the device's clock and the game together
 * in long frames. A game that gets stuck shows itself when hurryUntil() runs out of patience and
 * throws, and look() sends the stage through the batcher, so that the preparation of drawing is
 * tried too.
 */
#include "fuzz/Visitor.h"

#include <stdexcept>

#include "engine/render/Batcher.h"
#include "game/consts/Prefs.h"
#include "game/items/Booster.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/map/AddEnergy.h"
#include "game/screens/map/Levels.h"
#include "game/screens/map/UnlockNextArea.h"
#include "game/tools/SavedState.h"
#include "harness/AquariumPlay.h"
#include "harness/BoardPlay.h"
#include "harness/LineChooser.h"

namespace quintara {
namespace {

constexpr double kLongFrameSeconds = 0.25;
// In simulated seconds, so a wait ends after about 1200 long frames, however fast the machine is.
constexpr double kPatienceSeconds = 300;
constexpr int kLines = 4;
/// After the last line: enough for the continue offer, the key award and the result.
constexpr int kTapsAfterPlay = 6;
constexpr double kSecondsBetweenTaps = 4;

/// How each dialog of the map opens and closes.
constexpr std::pair<void (Main::*)(), void (Main::*)()> kDialogs[] = {
    {&Main::showNewsScreen, &Main::closeNewsScreen},
    {&Main::showChallengesScreen, &Main::closeChallengesScreen},
    {&Main::showChallengeUnlock, &Main::closeChallengeUnlockScreen},
    {&Main::showAchievemetScreen, &Main::closeAchievementScreen},
    {&Main::showSettingsScreen, &Main::closeSettingsScreen},
    {&Main::showFAQScreen, &Main::closeFAQScreen},
    {&Main::showSelkHelpScreen, &Main::closeSelkHelpScreen},
    {&Main::showSignIntoFacebookScreen, &Main::closeSignIntoFacebookScreen},
};

/// Notices that have come up by themselves, or after a purchase.
void closeNotices(Main& main) {
    // Closed without a look at whether they are open, so each of these methods has to put up with
    // a screen that is not there.
    for (const auto close :
         {&Main::closeNewsScreen, &Main::closeNoInternetScreen, &Main::closeOutOfGemsScreen,
          &Main::closeEnergizedScreen, &Main::closeAreaUnlockedScreen}) {
        (main.*close)();
    }
    // The screens after this one are closed in loops, since another of the same kind may take the
    // place of the one just closed.
    main.closeLoadingScreen(false);
    while (main.rewardsScreen) main.closeRewards();
    while (main.achievementScreen) main.closeAchievementScreen();
    while (main.congratulationChallenge) main.closeCongratulationChallenge();
}

template <class T>
void collect(const Sprite& parent, std::vector<const T*>& found) {
    for (const auto& child : parent.children()) {
        // Two casts, because a match may be a sprite with matches of its own inside. The pointers
        // are borrowed and hold only as long as the objects stay on the stage.
        if (const auto* wanted = dynamic_cast<const T*>(child.get())) found.push_back(wanted);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) collect(*sprite, found);
    }
}

}  // namespace

// The smallest stage and no splash: painting letters and decoding pictures would take most of the time.
Visitor::Visitor() : GameDriver(Screen{320, 480}) {
    leaveOutSplash();
}

void Visitor::arrive() {
    launch();
    hurryUntil([this] { return application().isReady(); }, "the map");
    look();
}

void Visitor::awaitAnswers() {
    // Not until all are in: a server may name more friends than anybody would wait for.
    constexpr int kMostFrames = 30;
    for (int i = 0; i < kMostFrames && !stage().loader().isIdle(); ++i) frame();
    look();
}

void Visitor::seeDialogs() {
    closeNotices(main());
    for (const auto& [show, close] : kDialogs) {
        (main().*show)();
        hurry(1);
        look();
        (main().*close)();
    }
    // Takes the button of a dialog that has just been shown, and clears away whatever the purchase
    // brought up, so that the caller can close the dialog itself.
    const auto buy = [this](const MenuButtons* button) {
        hurry(1);
        look();
        tapIfThere(button);
        closeNotices(main());
    };
    main().showAddEnergyScreen();
    buy(main().addEnergyScreen->refillBtn);
    main().closeAddEnergyScreen();
    main().showUnlockArea(UnlockAreaType::AREA_3);
    buy(main().unlockNextAreaScreen->skipBtn);
    main().closeUnlockNextAreaScreen();
    background(Prefs::restoreLifeSec);
}

void Visitor::seeAquarium() {
    main().showFishesSelkScreen();
    hurry(1);
    for (const ItemKind kind : {ItemKind::Fishes, ItemKind::Beauty, ItemKind::Comfort}) {
        // The purchase of the round before may have left a notice over the shop.
        closeNotices(main());
        Shop& shop = *main().fishesSelk->shop;
        shop.toggle(kind);
        // The list is read after toggle(), which has switched it to this kind, and may be empty if
        // the catalogue was changed.
        if (!shop.shopItemsVec.empty()) tapIfThere(shop.shopItemsVec.front());
        hurry(1);
        look();
        // There is a window only if the tap on the item has opened one.
        if (shop.mirtBuyWin) tapIfThere(shop.mirtBuyWin->buyBtn);
    }
    main().showLevels();
}

void Visitor::playLevel(int level) {
    // Set first, as showGame() is not told which level to open.
    main().currentLevel = level;
    main().showGame();
    // A missing screen ends the wait too: the level may not have opened at all, and the visit then
    // stops below.
    hurryUntil([this] { return !main().gameScreen || main().gameScreen->isReady(); }, "the board");
    hurry(1);
    awaitAnswers();
    closeNotices(main());
    if (!main().gameScreen) return;
    tapIfThere(main().gameBeginScreen->playBtn);
    // If the begin screen is still there, play has not started and no line can be drawn; the taps
    // below then try whatever buttons there are.
    if (!main().gameBeginScreen) playLines();
    for (int taps = 0; taps < kTapsAfterPlay; ++taps) {
        hurry(kSecondsBetweenTaps);
        // A board that takes input again means that play goes on, and nothing is left to dismiss.
        // Otherwise this lasts up to 6 taps, 4 seconds apart.
        if (main().gameScreen && main().gameScreen->view().inputOn) break;
        look();
        tapAnyButton();
    }
}

void Visitor::playLines() {
    const Game& game = *main().gameScreen;
    const auto isOver = [&] { return game.successComplete || game.gameTimeOver || game.ohNo; };
    std::vector<const Booster*> boosters;
    collect(game, boosters);
    // A fixed seed, so that the same input is played in the same way each time.
    LineChooser chooser(Skill::Casual, 1);
    for (int lines = 0; lines < kLines; ++lines) {
        hurryUntil([&] { return isOver() || game.view().inputOn; }, "the board to take input");
        if (isOver()) break;
        // One booster before each line, so at most the first four are tried. The view is taken
        // afterwards, because a booster can change the board.
        if (lines < std::ssize(boosters)) tapIfThere(boosters[lines]->icon);

        const PlayView view = game.view();
        Spots line;
        // Cells are numbered row by row: with 7 columns, cell 16 is column 2 of row 2, both
        // counted from 0.
        for (const int cell : chooser.choose(view)) line.push_back({cell % kColumns, cell / kColumns});
        if (!line.empty()) drawLine(*this, line);
    }
    look();
    // Only a win has a result to wait for; after anything else the condition holds at once.
    hurryUntil([&] { return main().gameResultScreen || !game.successComplete; }, "the result of a win");
}

void Visitor::leave() {
    // Quits first, so that what is checked is the save that the game leaves behind.
    quit();
    const auto prefs = SavedState::parse(saved().toFileText());
    if (!prefs) throw std::runtime_error("The game cannot read its own save: " + prefs.error());
}

void Visitor::hurry(double seconds) {
    // Rounded to whole frames: 1 second is 4 frames and 4 seconds are 16, but less than half a
    // frame passes no time.
    for (auto frames = std::lround(seconds / kLongFrameSeconds); frames > 0; --frames) {
        // The clock moves first, so that the game sees the new time within the frame.
        device.unixSeconds += kLongFrameSeconds;
        application().advance(kLongFrameSeconds);
    }
}

void Visitor::hurryUntil(const std::function<bool()>& condition, const char* awaited) {
    const double deadline = device.unixSeconds + kPatienceSeconds;
    // Tested before any time passes and after each frame, so a condition that already holds costs
    // nothing.
    while (!condition()) {
        if (device.unixSeconds > deadline)
            throw std::runtime_error(std::string("Still waiting for ") + awaited);
        hurry(kLongFrameSeconds);
    }
}

void Visitor::look() {
    // Kept from run to run, so that only the texts that an input has changed are painted.
    static TextCache paintedTexts;
    Batch batch;
    Batcher::run(stage(), batch, paintedTexts);
    // Nothing here takes the patches, and in a cache that outlives the run they would pile up.
    paintedTexts.patches().clear();
}

void Visitor::tapIfThere(const DisplayObject* object) {
    if (canTouch(object)) tap(object);
}

void Visitor::tapAnyButton() {
    std::vector<const MenuButtons*> buttons;
    collect(main(), buttons);
    // Hidden or covered buttons are dropped before the choice, so that no tap is wasted on them,
    // and there may be none left.
    std::erase_if(buttons, [this](const MenuButtons* button) { return !canTouch(button); });
    if (!buttons.empty()) tap(buttons[whim_.index(buttons.size())]);
}

}  // namespace quintara
