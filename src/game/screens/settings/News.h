#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

/// The news text that the last content update brought.
class News : public Dialog {
public:
    MenuButtons* backBtn = nullptr;  ///< OKAY.

protected:
    void onAddedToStage() override;
};

}  // namespace quintara
