#pragma once

#include <cstdint>

/// The energy rule: five at most, one spent on each play, one regained each refill period. In the saved
/// document the energy is `life`, and `refillLifeDate` is when the running period began.
namespace quintara::Energy {

constexpr int kMaximum = 5;

int current();

/// Sets `Prefs::restoreLifeSec` from its option.
void readPeriod();
/// Until the next energy is due; 0 or less when it is.
std::int64_t secondsLeft();

/// Adds one energy for each whole period that has passed, keeping the countdown's phase, and saves.
void checkLifeRefill();

}  // namespace quintara::Energy
