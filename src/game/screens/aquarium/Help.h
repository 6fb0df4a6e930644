#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

/// The aquarium's help: the saved document's help text, which scrolls when it is long.
class Help : public Dialog {
public:
    MenuButtons* closeBtn = nullptr;

protected:
    void onAddedToStage() override;
};

}  // namespace quintara
