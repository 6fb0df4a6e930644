#pragma once

namespace quintara {

class Main;

/// What the buttons of the map and of its dialogs do, where that is more than to open or close a screen.
namespace MapActions {

/// REFILL of the energy dialog, or its OK at full energy.
void refillEnergy(Main& main);
/// OKAY of the rewards popup.
void acceptRewards(Main& main);

}  // namespace MapActions
}  // namespace quintara
