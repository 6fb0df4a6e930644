#pragma once

#include "game/consts/ConfirmType.h"
#include "game/screens/Dialog.h"

namespace quintara {

/// Warns that playing again will take an energy, before the level is left or restarted.
class ExitLevelConfirm : public Dialog {
public:
    explicit ExitLevelConfirm(ConfirmType type) : type_(type) {}

    MenuButtons* exitBtn = nullptr;  ///< EXIT or RESTART.
    MenuButtons* backBtn = nullptr;

protected:
    void onAddedToStage() override;

private:
    ConfirmType type_;
};

}  // namespace quintara
