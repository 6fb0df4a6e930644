/*
 * Builds a notice with one button, whose caption is drawn separately onto the button's face.
 */
#include "game/screens/overlays/NoInternetScreen.h"

namespace quintara {

void NoInternetScreen::onAddedToStage() {
    openPanel(textures().middleMessageWin, 0.85);
    addTitleText(*body, "No Internet Connection!\nTry again later.", 0.08 * panel.height,
                 panel.part(0.06, 0, 0.88, 1));

    constexpr double kButtonHeight = 0.125;
    // The button's position follows from its height: 1 - 2 * 0.125 puts it 0.75 down the panel.
    tryBtn = &addPictureButton(ButtonsType::GREEN, kButtonHeight, 0.5, 1 - 2 * kButtonHeight);
    Utils::generateTextField(tryBtn->addBuyBtnSprite(), "OKAY", 0.5 * tryBtn->height(), 0x006328,
                             tryBtn->face());
}

}  // namespace quintara
