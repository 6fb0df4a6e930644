#pragma once

#include <vector>

#include "engine/core/Owner.h"
#include "engine/io/Xml.h"

namespace quintara {

class Image;
class MenuButtons;
class Row;
class Sprite;
class TextField;

/// The public fields of the level screen: what the other screens read of a play, and the few things that
/// they write. The pointers are null until the level file has been read, and then live with the screen.
struct PlayState {
    Xml levelXML;
    std::vector<Row*> allRowsVector;  ///< Every cell, row by row from the top.
    MenuButtons* pauseBtn = nullptr;

    /// Holds the moves left, as its `number`; null on a time level. A bought continue raises it.
    TextField* movesLeftText = nullptr;
    int timeLeft = 0;         ///< Seconds; 0 on a moves level. A bought continue raises it.
    int originLeftMoves = 0;  ///< The moves or seconds that were left when the fishing time began.
    int scoreCount = 0;

    // The goal: exactly one of these is set.
    bool dirtTarget = false;             ///< Oil slicks.
    bool crabTarget = false;             ///< Super oil slicks, not crabs.
    bool scoreTarget = false;            ///< A score.
    bool bathyscapheTarget = false;      ///< Submarines.
    bool fishCombinationTarget = false;  ///< Fish of given colours.
    bool conchTarget = false;            ///< Captured fish.
    bool crownTarget = false;            ///< Exotic fish.
    bool sharkTarget = false;            ///< The shark grating.

    int currentTargetCount = 0;
    int needTargetCount = 0;
    TextField* targetCountTextfield = nullptr;  ///< The goal's counter; null on the collect goal.
    Ref<Sprite> fishesTarget;  ///< The collect goal's entries, which the result panel may take over.

    bool successComplete = false;  ///< The goal was reached.
    bool gameTimeOver = false;     ///< The moves or the time ran out. A bought continue clears it.
    Image* ohNo = nullptr;         ///< Set once the jellyfish have filled the top row.

    Xml challengeXML;  ///< The challenge that is still to be done, set by the pre-level panel; or null.
    bool challengeComplete = false;
    bool boosterUse = false;
};

}  // namespace quintara
