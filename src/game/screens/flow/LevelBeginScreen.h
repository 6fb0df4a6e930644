#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

class Booster;

/// The pre-level panel, over the level that is about to be played: best stars, goal, balances, a booster
/// shop and the level's challenge, which it arms.
///
/// Once the level has read its file, it writes `levelTask`, swaps and unlocks the boosters, and shows
/// `boosterContainer`.
class LevelBeginScreen : public Dialog {
public:
    MenuButtons* closeBtn = nullptr;
    MenuButtons* playBtn = nullptr;
    TextField* levelTask = nullptr;
    Sprite* boosterContainer = nullptr;
    Booster* addMovesBooster = nullptr;
    Booster* addTimeBooster = nullptr;  ///< Hidden, in the same place.
    Booster* addScoreBooster = nullptr;
    Booster* medusaBooster = nullptr;
    Booster* crabBooster = nullptr;
    Booster* sharkBooster = nullptr;

    void closeAllBoosterPopup();
    void enableSharkBooster();

protected:
    void onAddedToStage() override;

private:
    void addBoosters();
};

}  // namespace quintara
