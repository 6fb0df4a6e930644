/*
 * Keeps the energy count and its refill countdown in the player's record, and works out what is
 * due from the clock. The saved start of the period is the anchor for every calculation, and an
 * empty one means that no countdown runs. checkLifeRefill reads the period itself, while tick
 * relies on one read earlier.
 */
#include "game/rules/Energy.h"

#include "engine/core/Numbers.h"
#include "game/consts/Prefs.h"
#include "game/tools/Services.h"

namespace quintara::Energy {
namespace {

std::int64_t anchor() {
    return Prefs::player().getInt64("refillLifeDate");
}

bool isDue() {
    return !isFull() && secondsLeft() <= 0;
}

void startCountdown() {
    Prefs::player().set("refillLifeDate", nowSeconds());
}

void endCountdown() {
    Prefs::player().set("refillLifeDate", "");
}

}  // namespace

int current() {
    return Prefs::player().getInt("life");
}

bool isFull() {
    return current() >= kMaximum;
}

void readPeriod() {
    // The option is multiplied in 64 bits, so 30 becomes 1800 seconds and a huge value cannot
    // overflow on the way.
    Prefs::restoreLifeSec = saturate(std::int64_t{Prefs::option("energy_refill_time")} * 60);
}

std::int64_t secondsLeft() {
    return anchor() + Prefs::restoreLifeSec - nowSeconds();
}

void checkLifeRefill() {
    readPeriod();
    if (isDue()) {
        const std::int64_t period = Prefs::restoreLifeSec;
        const std::int64_t missing = std::int64_t{kMaximum} - current();
        // With 2 energies, a period of 1800 and 4000 seconds gone, min(3, 2) gives 2; the anchor
        // then moves by 3600, so 400 seconds of the next period have already run.
        const std::int64_t earned =
            period > 0 ? std::min(missing, (nowSeconds() - anchor()) / period) : missing;
        const Xml player = Prefs::player();
        player.set("refillLifeDate", earned == missing ? "" : std::to_string(anchor() + earned * period));
        player.set("life", current() + earned);
    }
    Prefs::save();
}

bool tick() {
    const bool due = isDue();
    // Only a period of no length goes round more than once.
    while (isDue()) {
        grant();
        startCountdown();
    }
    if (isFull()) endCountdown();
    if (due) Prefs::save();
    return due;
}

void spend() {
    // A countdown already under way keeps its start, so spending again does not delay the next
    // energy.
    if (Prefs::player().get("refillLifeDate").empty()) startCountdown();
    Prefs::player().increase("life", -1);
    Prefs::save();
}

bool grant() {
    if (isFull()) return false;
    Prefs::player().set("life", std::max(current(), 0) + 1);
    return true;
}

bool buyRefill(int price) {
    if (!Prefs::spendGems(price)) return false;
    endCountdown();
    Prefs::player().set("life", kMaximum);
    Prefs::save();
    return true;
}

}  // namespace quintara::Energy
