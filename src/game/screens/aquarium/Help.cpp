#include "game/screens/aquarium/Help.h"

#include "engine/controls/ScrollContainer.h"
#include "game/consts/Prefs.h"

namespace quintara {

void Help::onAddedToStage() {
    playSFX("help");
    openPanel(textures().bigBg, 1);
    addTitle("Help", 0.06, 0.075);
    closeBtn = &addCloseButton(0.09);

    const Rect window = panel.part(0.1, 0.15, 0.8, 0.75);
    auto& list = body->add<ScrollContainer>(window.width, window.height);
    list.setPosition({window.x, window.y});
    Utils::generateTextField(list.content(), Prefs::text("help"), 0.045 * panel.width, kTitleText,
                             {0, 0, window.width, 0}, FontsType::ULTRA_REGULAR, HAlign::Left, VAlign::Top)
        .fitHeightToText();
}

}  // namespace quintara
