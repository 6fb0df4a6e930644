#pragma once

#include <cstdint>

/// The energy rule: five at most, one spent on each play, one regained each refill period. In the saved
/// document the energy is `life`, and `refillLifeDate` is when the running period began.
namespace quintara::Energy {

constexpr int kMaximum = 5;

int current();
bool isFull();

/// Sets `Prefs::restoreLifeSec` from its option.
void readPeriod();
/// Until the next energy is due; 0 or less when it is.
std::int64_t secondsLeft();

/// Adds one energy for each whole period that has passed, keeping the countdown's phase, and saves.
void checkLifeRefill();
/// The countdown's step on a screen. An energy that is due is added, however long ago it fell due, a whole
/// new period begins, and the document is saved. Answers whether it added one.
bool tick();

/// Takes the energy for one play, of which there must be one, starts the countdown if none runs, and saves.
void spend();
/// Adds one unless it is full, in memory only and leaving the countdown alone. Answers whether it did.
bool grant();
/// Fills it up for gems and saves. Too few gems change nothing and give false.
[[nodiscard]] bool buyRefill(int price);

}  // namespace quintara::Energy
