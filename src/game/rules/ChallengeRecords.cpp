/*
 * Looks up challenges in the level records without changing them.
 */
#include "game/rules/ChallengeRecords.h"

#include "game/consts/Prefs.h"

namespace quintara::ChallengeRecords {

Xml challengeOf(const Xml& level) {
    return level.child("info").child("challenge");
}

bool isOpen(const Xml& level) {
    // Only the exact text "false" counts as open; any other value closes the challenge.
    return challengeOf(level) && level.get("challengeDone") == "false";
}

Xml firstOpen(int afterLevel) {
    for (const Xml& level : Prefs::levels()) {
        if (isOpen(level) && level.getInt("num") > afterLevel) return level;
    }
    return {};
}

ChallengeType type(const Xml& challenge) {
    return static_cast<ChallengeType>(challenge.getInt("type"));
}

int keyCount(const Xml& challenge) {
    // A count of zero or less becomes one key.
    return std::max(1, challenge.getInt("keyCount"));
}

}  // namespace quintara::ChallengeRecords
