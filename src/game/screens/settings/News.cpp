#include "game/screens/settings/News.h"

#include "game/consts/Prefs.h"

namespace quintara {

void News::onAddedToStage() {
    openPanel(textures().middleMessageWin, 0.9);
    addTitle("NEWS", 0.11, 0.16);
    applyTitleLook(Utils::generateTextField(*body, Prefs::text("news"), 0.06 * panel.height, kTitleText,
                                            panel.part(0.11, 0.25, 0.78, 0.46)));
    backBtn = &addButton(ButtonsType::GREEN, 0.15, 0.81, "OKAY");
}

}  // namespace quintara
