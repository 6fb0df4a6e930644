#pragma once

#include "game/items/EnergyCountdown.h"
#include "game/items/MenuButtons.h"

namespace quintara {

/// The energy bar, with its "+" and its running countdown, and the gem bar beside it. Added to a parent
/// that lies at the stage's origin, they place themselves at the top centre of the stage.
class CurrencyBars : public Sprite {
public:
    TextField* countEnergy = nullptr;
    TextField* countRubin = nullptr;          ///< The gems.
    TextField* lifeTimerTextfield = nullptr;  ///< Hidden at full energy.
    MenuButtons* addEnergyBtn = nullptr;

    /// These copy the saved values into the counters.
    void refreshEnergy();
    void refreshGems();

    /// Ticks the countdown now, which then goes on every second until it is stopped.
    void refreshLifeTimer() { countdown_.tick(); }
    void stopLifeTimer() { countdown_.stop(); }

protected:
    void onAddedToStage() override;

private:
    /// Answers the bar's counter.
    TextField& addBar(const Rect& bar, const Texture& icon, double iconHeight);
    void showCountdown();

    EnergyCountdown countdown_{*this, [this] { showCountdown(); }};
};

}  // namespace quintara
