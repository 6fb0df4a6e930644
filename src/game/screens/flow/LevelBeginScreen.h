#pragma once

#include "engine/io/Xml.h"
#include "game/screens/flow/LevelPanel.h"

namespace quintara {

class Booster;
class CurrencyBars;

/// The pre-level panel, over the level that is about to be played: best stars, goal, balances, a booster
/// shop and the level's challenge, which it arms.
///
/// Once the level has read its file, it writes `levelTask`, swaps and unlocks the boosters, and shows
/// `boosterContainer`.
class LevelBeginScreen : public LevelPanel {
public:
    MenuButtons* closeBtn = nullptr;
    MenuButtons* playBtn = nullptr;
    MenuButtons* addEnergyBtn = nullptr;
    CurrencyBars* currencyBars = nullptr;
    TextField* levelTask = nullptr;
    Sprite* boosterContainer = nullptr;
    Booster* addMovesBooster = nullptr;
    Booster* addTimeBooster = nullptr;  ///< Hidden, in the same place.
    Booster* addScoreBooster = nullptr;
    Booster* medusaBooster = nullptr;
    Booster* crabBooster = nullptr;
    Booster* sharkBooster = nullptr;

    void closeAllBoosterPopup();
    void refreshCountGems();

protected:
    void onAddedToStage() override;

private:
    void addBoosters();
    void createChallenge(const Xml& level);
};

}  // namespace quintara
