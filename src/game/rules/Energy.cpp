#include "game/rules/Energy.h"

#include "engine/core/Numbers.h"
#include "game/consts/Prefs.h"
#include "game/tools/Services.h"

namespace quintara::Energy {
namespace {

std::int64_t anchor() {
    return Prefs::player().getInt64("refillLifeDate");
}

}  // namespace

int current() {
    return Prefs::player().getInt("life");
}

void readPeriod() {
    Prefs::restoreLifeSec = saturate(std::int64_t{Prefs::option("energy_refill_time")} * 60);
}

std::int64_t secondsLeft() {
    return anchor() + Prefs::restoreLifeSec - nowSeconds();
}

void checkLifeRefill() {
    readPeriod();
    if (current() < kMaximum && secondsLeft() <= 0) {
        const std::int64_t period = Prefs::restoreLifeSec;
        const std::int64_t missing = std::int64_t{kMaximum} - current();
        const std::int64_t earned =
            period > 0 ? std::min(missing, (nowSeconds() - anchor()) / period) : missing;
        const Xml player = Prefs::player();
        player.set("refillLifeDate", earned == missing ? "" : std::to_string(anchor() + earned * period));
        player.set("life", current() + earned);
    }
    Prefs::save();
}

}  // namespace quintara::Energy
