#pragma once

#include <vector>

#include "game/items/EnergyCountdown.h"
#include "game/screens/Dialog.h"

namespace quintara {

/// The energy dialog: the energy in five slots, the countdown to the next, and a refill for gems.
class AddEnergy : public Dialog {
public:
    MenuButtons* closeBtn = nullptr;
    MenuButtons* refillBtn = nullptr;  ///< REFILL, or OK at full energy. Its name is its caption.
    int price = 0;                     ///< Gems, as the option stood when the dialog opened.

    /// Shows the energy as it is after a refill.
    void energyRefill() { countdown_.start(); }

protected:
    void onAddedToStage() override;

private:
    void addSlots();
    void showEnergy();
    void showCaption(bool full);

    std::vector<Image*> slots_;
    TextField* message_ = nullptr;
    EnergyCountdown countdown_{*this, [this] { showEnergy(); }};
};

}  // namespace quintara
