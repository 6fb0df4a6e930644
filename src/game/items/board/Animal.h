#pragma once

#include "game/consts/AnimalType.h"
#include "game/items/board/Effects.h"
#include "game/items/board/Piece.h"

namespace quintara {

/// A fish or a rod: the piece that lines are made of. It is still, idling, in a line or disappearing,
/// and may carry a crown, a counter, the mark of a super fish and a pending token.
class Animal : public RemovablePiece {
public:
    Animal(double size, AnimalType code) : RemovablePiece(size), type(code) {}

    AnimalType type;
    Ref<SelectLine> line;  ///< The segment that joins it to the fish before it in the line.
    Ref<Image> crown;      ///< Set on an exotic fish.
    Ref<Bonus> bonus;      ///< The mark that it shows now, which a line may have lent, turned or taken.
    Ref<Bonused> bonused;  ///< The token that it has earned in the line.
    BonusType bonusType = BonusType::NONE;  ///< Its own mark, once it has become a super fish.
    bool idlingBool = false;                ///< It has idled at some time.
    bool animated = false;                  ///< It is in the line.

    /// Gives it another code at once; all that it carries stays.
    void changeAnimal(AnimalType code);
    /// Starts the idle loop of a fish that stands still. A rod has none.
    void idling();
    bool isIdling() const { return idle_; }
    /// Joins a line, with the "+50" badge of the add-score booster or without, and leaves it.
    void startAnimation(bool booster);
    void stopAnimation();

    void addCrown();
    /// Gives it the counter of a captured or exotic fish.
    void addConchCrownCount(int count);
    /// Shows the counter lowered by `amount`, to 0 at the least, without committing that.
    void changeCounts(int amount);
    int shownCount() const { return shownCount_; }
    /// How far the counter shown lies below the committed one.
    int getDiff() const { return realCount_ - shownCount_; }
    /// Commits the counter shown, and answers it.
    int saveRealCount() { return realCount_ = shownCount_; }

    BonusType shownMark() const { return bonus ? bonus->type : BonusType::NONE; }
    /// Whether it is a super fish, whatever it shows.
    bool realBonus() const { return bonusType != BonusType::NONE; }
    /// Shows this mark, or none, in place of the one shown. `real` makes it the fish's own for good.
    void addBonus(BonusType kind, bool real = false);
    void removeBonus() { bonus.dispose(); }
    /// Shows one more mark, for the eye only.
    void addVisualBonus(BonusType kind) { addMark(kind); }
    void addBonused();
    void removeBonused() { bonused.dispose(); }

protected:
    void onAddedToStage() override { showStill(); }
    Disappearance disappearance() const override;

private:
    void showStill();
    Bonus& addMark(BonusType kind);

    bool idle_ = false;
    double rodScale_ = 1;
    int realCount_ = 0;
    int shownCount_ = 0;
    Ref<TextField> counterText_;
    Ref<Sprite> boosterBadge_;
};

}  // namespace quintara
