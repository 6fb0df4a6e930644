#include "game/MapActions.h"

#include "game/Main.h"
#include "game/rules/Energy.h"
#include "game/screens/map/AddEnergy.h"

namespace quintara::MapActions {

void refillEnergy(Main& main) {
    // The rule is asked, not the button, which may be a second behind a catch-up and must not sell nothing.
    if (Energy::isFull()) return main.closeAddEnergyScreen();

    if (Energy::buyRefill(main.addEnergyScreen->price)) {
        main.addEnergyScreen->energyRefill();
        main.refreshEnergy();
        main.refreshMoney();
        main.showEnergizedScreen();
    } else {
        main.showOutOfGemsScreens();
    }
    playSFX("buy");
}

void acceptRewards(Main& main) {
    main.closeRewards();
    playSFX("buy");
}

}  // namespace quintara::MapActions
