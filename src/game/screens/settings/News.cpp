/*
 * Shows the stored news text, in a font of its own, on a panel with one button.
 */
#include "game/screens/settings/News.h"

#include "game/consts/Prefs.h"

namespace quintara {

void News::onAddedToStage() {
    openPanel(textures().middleMessageWin, 0.9);
    addTitle("NEWS", 0.16);
    addMessage(Prefs::text("news"), 0.475, 5).style.fontName = FontsType::ULTRA_REGULAR;
    backBtn = &addButton(ButtonsType::GREEN, 0.81, "OKAY");
}

}  // namespace quintara
