#pragma once

#include "game/consts/OutType.h"
#include "game/screens/Dialog.h"

namespace quintara {

/// The banner "YOU ARE OUT OF MOVES!" or "…OF TIME!". It dispatches `completed` after 1.8 s.
class OutMessage : public Dialog {
public:
    explicit OutMessage(OutType kind) : type(kind) {}

    const OutType type;

protected:
    void onAddedToStage() override;
};

}  // namespace quintara
