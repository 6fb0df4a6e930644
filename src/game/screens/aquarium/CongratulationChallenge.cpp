/*
 * Lays out the popup for the cup whose name it was given, with its picture over the flag.
 */
#include "game/screens/aquarium/CongratulationChallenge.h"

#include "game/screens/aquarium/Cups.h"

namespace quintara {

void CongratulationChallenge::onAddedToStage() {
    openPanel(textures().middleMessageWin, 0.9);
    addImageOfWidth(*body, textures().congFlag, 0.96 * panel.width).centerOn(panel.at(0.5, 0.3));
    for (const Cup& cup : kCups) {
        // Compares the text, not the pointer. A name that matches no cup leaves the flag without a
        // picture.
        if (type != cup.name) continue;
        addImageOfWidth(*body, textures().*cup.inGlory, 0.56 * panel.width).centerOn(panel.at(0.5, 0.12));
    }
    addTitle("CONGRATULATIONS!", 0.53);
    addMessage("New Achievement", 0.64);
    shareBtn = &addButton(ButtonsType::GREEN, 0.81, "SHARE");
    closeBtn = &addCloseButton();
}

}  // namespace quintara
