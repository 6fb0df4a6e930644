#include "game/rules/Keys.h"

#include <algorithm>

#include "game/consts/Prefs.h"
#include "game/rules/ChallengeRecords.h"

namespace quintara::Keys {

using ChallengeRecords::kChestGems;
using ChallengeRecords::kKeysPerChest;

int held() {
    return std::clamp(Prefs::player().getInt("keys"), 0, kKeysPerChest);
}

bool isChestDue() {
    return held() == kKeysPerChest;
}

void add() {
    Prefs::player().set("keys", held() + 1);
}

void payChest() {
    Prefs::addGems(kChestGems);
    Prefs::player().set("keys", 0);
}

void credit(int count) {
    if (isChestDue()) payChest();
    for (int key = 0; key < count; ++key) {
        add();
        if (isChestDue()) payChest();
    }
}

}  // namespace quintara::Keys
