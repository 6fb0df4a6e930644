#pragma once

#include "game/consts/BoosterType.h"
#include "game/screens/level/Obstacles.h"

namespace quintara {

class Booster;
class LevelBeginScreen;

/// The boosters at the foot of the level screen, and every use of one. Buying is the widgets' own affair.
class BoosterBar {
public:
    BoosterBar(Sprite& screen, const Hud& hud, const LevelFile& file, PlayState& state, const Board& board,
               Limit& limit, Obstacles& obstacles, Jellyfish& jellyfish);

    /// Gives the pre-level panel's boosters the same locks and the same choice of moves or time.
    void setUpPanel(LevelBeginScreen& panel) const;
    void refreshCounts() const;
    void closeAllBoosterPopup() const;
    /// The top of the bar, on the stage.
    double top() const { return top_; }

    /// For a touch while the level takes input; true when it belongs to a booster.
    bool onTouch(const TouchEvent& event);

    bool addScoreArmed() const;
    /// Spends the add-score booster on a resolved line; false when it is not armed.
    bool spendAddScore();

private:
    Booster& widget(BoosterType type) const { return *boosterArray_[static_cast<std::size_t>(type)]; }
    void addWidgets(Sprite& bar);
    bool onWidgetTouch(const TouchEvent& event);
    void use(Booster& booster);
    void removeCrab(const Crab& crab);
    void makeRod(Animal& fish);
    /// `usedAs` is the booster's name in analytics; null for none.
    void spend(BoosterType type, const char* usedAs);

    const LevelFile& file_;
    PlayState& state_;
    const Board& board_;
    Limit& limit_;
    Obstacles& obstacles_;
    Jellyfish& jellyfish_;
    std::vector<Booster*> boosterArray_;  ///< In the order of BoosterType.
    double top_ = 0;
};

}  // namespace quintara
