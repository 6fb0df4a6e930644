/*
 * Runs as a chain of single delayed calls, in which each tick books the next.
 */
#include "game/items/EnergyCountdown.h"

#include "game/Main.h"
#include "game/rules/Energy.h"
#include "game/tools/Utils.h"

namespace quintara {

void EnergyCountdown::start() {
    // Drops the pending call, so an early tick starts no second chain.
    stop();
    redraw_();
    if (!Energy::isFull()) nextTick_ = screen_.tweens().after(screen_, 1, [this] { tick(); });
}

void EnergyCountdown::tick() {
    if (Energy::tick()) Main::root().refreshEnergy();
    start();
}

std::string EnergyCountdown::text() {
    return "+1 in " + Utils::convertIntToTime(Energy::secondsLeft());
}

}  // namespace quintara
