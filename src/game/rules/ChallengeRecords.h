#pragma once

#include "engine/io/Xml.h"
#include "game/consts/ChallengeType.h"

/// Reads the challenges of the saved document. A `level` is a level's record and a `challenge` the element
/// in its `info`, with `type`, `keyCount` and `param1` to `param3`.
namespace quintara::ChallengeRecords {

/// Null for a level without a challenge.
Xml challengeOf(const Xml& level);
/// Whether the level has a challenge that is still to be done.
bool isOpen(const Xml& level);
/// The record of the first level above `afterLevel` with an open challenge, or null.
Xml firstOpen(int afterLevel = 0);

ChallengeType type(const Xml& challenge);
/// The keys that it earns: 1 at least.
int keyCount(const Xml& challenge);

}  // namespace quintara::ChallengeRecords
