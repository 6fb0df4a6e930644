#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

/// Tells the player that the social network cannot be reached.
class NoInternetScreen : public Dialog {
public:
    MenuButtons* tryBtn = nullptr;  ///< OKAY. It only closes the notice; nothing is tried again.

protected:
    void onAddedToStage() override;
};

}  // namespace quintara
