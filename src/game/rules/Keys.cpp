#include "game/rules/Keys.h"

#include <algorithm>

#include "game/consts/Prefs.h"

namespace quintara::Keys {
namespace {

constexpr const char* kDue = "keysDue";
/// The award cannot be left before its last key, so a damaged record must not make it endless.
constexpr int kMostDue = 99;

}  // namespace

int held() {
    return std::clamp(Prefs::player().getInt("keys"), 0, kKeysPerChest);
}

bool isChestDue() {
    return held() == kKeysPerChest;
}

void payChest() {
    Prefs::addGems(kChestGems);
    Prefs::player().set("keys", 0);
}

void beginAward(int count) {
    Prefs::player().set(kDue, count);
}

int due() {
    return std::clamp(Prefs::player().getInt(kDue), 0, kMostDue);
}

void land() {
    Prefs::player().set(kDue, due() - 1);
    Prefs::player().set("keys", held() + 1);
}

bool endAward() {
    if (!Prefs::player().has(kDue)) return false;
    while (isChestDue() || due() > 0) isChestDue() ? payChest() : land();
    Prefs::player().remove(kDue);
    return true;
}

}  // namespace quintara::Keys
