/*
 * Lays out the panel before a play, all in `onAddedToStage`, from the stored data of the current
 * level. The task line starts empty and the boosters start hidden, to be filled in and shown
 * later. A level with a challenge also gets a strip at the bottom of the stage, and an open
 * challenge is handed to the game screen.
 */
#include "game/screens/flow/LevelBeginScreen.h"

#include "game/Main.h"
#include "game/consts/Prefs.h"
#include "game/items/Booster.h"
#include "game/items/ChallengeBar.h"
#include "game/items/CurrencyBars.h"
#include "game/rules/ChallengeRecords.h"
#include "game/screens/level/Game.h"

namespace quintara {

void LevelBeginScreen::onAddedToStage() {
    const Main& main = Main::root();
    const Xml level = Prefs::level(main.currentLevel);
    const Xml challenge = ChallengeRecords::challengeOf(level);

    playSFX("open_windows");
    // Above a challenge it moves up, but no higher than the energy countdown.
    openLevelPanel(challenge ? std::max(0.45, 0.705 * controlUnit(*this) / stageHeight()) : 0.5);
    addTitle("LEVEL " + std::to_string(main.currentLevel), 0.11);
    const Stars stars = addStarRow(0.14, 0.232);
    // The stars fill from the left: with a stored count of 2 the first two show, and the third
    // stays empty.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->visible = i < level.getInt("star");
    closeBtn = &addCloseButton();
    levelTask = &addLabel(*body, "", 0.042 * panel.height, panel.part(0.09, 0.315, 0.82, 0.155));
    playBtn = &addButton(ButtonsType::ORANGE, 0.876);
    playBtn->addCaptionWithIcon("PLAY      1", 0.42, kOrangeButtonText, textures().energy);
    currencyBars = &body->add<CurrencyBars>();
    // The button belongs to the bars; this is a second pointer to it.
    addEnergyBtn = currencyBars->addEnergyBtn;
    addBoosters();

    // Only an open challenge is armed, while the strip below appears for any challenge. The game
    // screen has to exist by now.
    if (ChallengeRecords::isOpen(level)) main.gameScreen->challengeXML = challenge;
    if (challenge) createChallenge(level);
}

void LevelBeginScreen::addBoosters() {
    boosterContainer = &body->add<Sprite>();
    boosterContainer->visible = false;
    const auto addBooster = [this](BoosterType type, double column, int row) {
        // Columns are 1.3 widths apart and rows 1.1 heights. The second row starts at column 0.5,
        // so its two boosters stand between the three above.
        auto& booster = boosterContainer->add<Booster>(type);
        booster.setPosition({column * 1.3 * booster.width(), row * 1.1 * booster.height()});
        return &booster;
    };
    addMovesBooster = addBooster(BoosterType::ADD_MOVES, 0, 0);
    addTimeBooster = addBooster(BoosterType::ADD_TIME, 0, 0);
    addTimeBooster->visible = false;
    addScoreBooster = addBooster(BoosterType::ADD_SCORE, 1, 0);
    medusaBooster = addBooster(BoosterType::MEDUSA, 2, 0);
    crabBooster = addBooster(BoosterType::CRAB, 0.5, 1);
    sharkBooster = addBooster(BoosterType::SHARK, 1.5, 1);
    // The widgets go by the stage's height, the room for them by its width.
    boosterContainer->scaleToHeight(0.305 * panel.height);
    boosterContainer->centerOn(panel.at(0.5, 0.64));
}

void LevelBeginScreen::createChallenge(const Xml& level) {
    const double unit = controlUnit(*this);
    // Added before the strip, which therefore covers the quarter of the tab that reaches below the
    // strip's top edge.
    auto& tab = addImageOfWidth(*body, textures().chTitlePanel, 0.36 * unit);
    auto& strip = addImageOfWidth(*body, textures().challengesBg, stageWidth());
    strip.place({stageWidth() / 2, stageHeight() - 0.19 * unit}, 0.5, 0);
    tab.place(strip.bounds().at(0.5, 0), 0.5, 0.75);
    addLabel(*body, "CHALLENGES", 0.42 * tab.height(), tab.bounds().part(0.1, 0.1, 0.8, 0.7));

    auto& bar = body->add<ChallengeBar>(level, ChallengeBar::bubbleBeforePlay(level),
                                        ChallengeBar::heightForWidth(0.8 * unit));
    bar.place({stageWidth() / 2, stageHeight() - 0.012 * unit}, 0.5, 1);
}

void LevelBeginScreen::refreshCountGems() {
    currencyBars->refreshGems();
}

void LevelBeginScreen::closeAllBoosterPopup() {
    // The pointers are null until the panel has been added to the stage, so this must not be
    // called earlier.
    for (Booster* booster :
         {addMovesBooster, addTimeBooster, addScoreBooster, medusaBooster, crabBooster, sharkBooster}) {
        booster->closePopup();
    }
}

}  // namespace quintara
