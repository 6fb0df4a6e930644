#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

/// The pause panel. It hides the level and takes every touch, so that nobody plays with the clock stopped.
class PauseScreen : public Dialog {
public:
    MenuButtons* resumeGameBtn = nullptr;
    MenuButtons* restartBtn = nullptr;
    MenuButtons* homeBtn = nullptr;
    MenuButtons* settingsBtn = nullptr;
    MenuButtons* achivmentsBtn = nullptr;  ///< The aquarium's cups.

protected:
    void onAddedToStage() override;
};

}  // namespace quintara
