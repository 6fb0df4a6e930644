#pragma once

#include "engine/Display.h"
#include "game/consts/BoosterType.h"

namespace quintara {

class BuyBooster;
class MenuButtons;

/// One booster on the pre-level panel or in the level's bar: its picture, the stock and a "+". It sells
/// itself through its popup; using it is up to the level.
///
/// It is built locked on the levels before its kind's first, and always when its kind needs something on
/// the board; its owner unlocks it then.
class Booster : public Sprite {
public:
    explicit Booster(BoosterType kind) : type(kind) {}

    const BoosterType type;
    Image* icon = nullptr;  ///< In the level, a tap on it uses the booster.
    TextField* count = nullptr;
    MenuButtons* addBtn = nullptr;
    bool active = false;  ///< Armed, and waiting for its trigger.

    /// Also while the hint shows the widget in colour.
    bool isLocked() const { return locked_; }
    void unlock();

    /// Arms it, which makes the picture pulse, or disarms it.
    void activate();
    void deactivate();

    /// Shows the saved stock.
    void refreshCount();
    /// Takes one from the stock, and saves.
    void spend() { changeStock(-1); }

    /// Opens the hint when locked and else the buy popup, unless one is open.
    void createPopup();
    void closePopup();

protected:
    void onAddedToStage() override;

private:
    void onTouch(const TouchEvent& event);
    void showHint();
    void placePopup();
    void buy(int price);
    void changeStock(int amount);

    bool locked_ = false;
    Ref<Sprite> popup_;
    Ref<BuyBooster> buyPopup_;  ///< The popup, when it is of that kind.
};

}  // namespace quintara
