#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

/// The questions and answers of the saved document, in a list that scrolls.
class FAQ : public Dialog {
public:
    MenuButtons* closeBtn = nullptr;

protected:
    void onAddedToStage() override;
};

}  // namespace quintara
