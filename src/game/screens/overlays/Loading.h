#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

/// The waiting overlay, shown while a login to the social network or a post to it is under way.
class Loading : public Dialog {
protected:
    void onAddedToStage() override {
        openPanel(textures().loadingsBg, 1);
        addTitleText(*body, "LOADING...", std::floor(0.16 * panel.height), panel.part(0, 0.2, 1, 0.2));
    }
};

}  // namespace quintara
