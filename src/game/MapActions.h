#pragma once

namespace quintara {

class Main;
struct TouchEvent;

/// What the buttons of the map and of its dialogs do, where that is more than to open or close a screen.
namespace MapActions {

/// A tap on an area's OPEN button or on a level icon; answers whether it was one. The end of a drag is not.
bool chooseOnMap(Main& main, const TouchEvent& tap);
/// TRY NOW!: plays the featured level, open or not, and leaves the map's current level where it is.
void tryFeaturedChallenge(Main& main);
/// SKIP of the area dialog.
void skipArea(Main& main);
/// REFILL of the energy dialog, or its OK at full energy.
void refillEnergy(Main& main);
/// OKAY of the rewards popup.
void acceptRewards(Main& main);

}  // namespace MapActions
}  // namespace quintara
