/*
 * Builds the pause view in one pass: a background picture, a top strip, and the panel with its
 * five round buttons.
 */
#include "game/screens/flow/PauseScreen.h"

namespace quintara {

void PauseScreen::onAddedToStage() {
    playSFX("open_windows");
    Utils::placeBackground(add<Image>(textures().gameBgTexture));
    addImageOfWidth(*this, textures().pauseTop, stageWidth());
    // The stage's height limits the panel on wide stages: at 1000 by 1500 the width share is 0.69
    // instead of 0.78.
    openPanel(textures().pausePanelTexture, std::min(0.78, 0.46 * stageHeight() / stageWidth()), 0.52);
    // The background picture already hides the level.
    dimLayer->visible = false;
    addTitle("PAUSE", 0.11);

    const auto addRound = [this](ButtonsType type, double across, double down) {
        return &addPictureButton(type, 0.21, across, down);
    };
    settingsBtn = addRound(ButtonsType::PAUSE_SETTINGS, 0.31, 0.33);
    homeBtn = addRound(ButtonsType::RESULTS_HOME, 0.69, 0.33);
    restartBtn = addRound(ButtonsType::RESULTS_RESTART, 0.31, 0.575);
    resumeGameBtn = addRound(ButtonsType::PAUSE_RESUME_GAME, 0.69, 0.575);
    achivmentsBtn = addRound(ButtonsType::PAUSE_ACHIVMENTS, 0.5, 0.79);
}

}  // namespace quintara
