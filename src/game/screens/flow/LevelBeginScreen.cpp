#include "game/screens/flow/LevelBeginScreen.h"

#include "game/Main.h"
#include "game/items/Booster.h"

namespace quintara {

void LevelBeginScreen::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().levelCompleteBgTexture, 0.9);
    addTitle("LEVEL " + std::to_string(Main::root().currentLevel), 0.075, 0.1);
    closeBtn = &addCloseButton(0.11);
    levelTask = &Utils::generateTextField(*body, "", 0.045 * panel.height, kTitleText,
                                          panel.part(0.1, 0.3, 0.8, 0.17));
    playBtn = &addButton(ButtonsType::ORANGE, 0.12, 0.87, "PLAY");
    addBoosters();
}

void LevelBeginScreen::addBoosters() {
    boosterContainer = &body->add<Sprite>();
    boosterContainer->visible = false;
    const auto addBooster = [this](BoosterType type, double column, int row) {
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
    boosterContainer->scaleToHeight(0.3 * panel.height);
    boosterContainer->centerOn(panel.at(0.5, 0.63));
}

void LevelBeginScreen::closeAllBoosterPopup() {
    for (Booster* booster :
         {addMovesBooster, addTimeBooster, addScoreBooster, medusaBooster, crabBooster, sharkBooster}) {
        booster->closePopup();
    }
}

void LevelBeginScreen::enableSharkBooster() {
    sharkBooster->unlock();
}

}  // namespace quintara
