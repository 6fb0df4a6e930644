#pragma once

#include "engine/Display.h"
#include "game/screens/aquarium/TankItems.h"

namespace quintara {

/// One row of the aquarium's shop list: an item's picture, and how many of it the player has.
class SelkShopItem : public Sprite {
public:
    explicit SelkShopItem(const TankItem& offered) : item(offered), price(offered.price()) {}

    const TankItem& item;
    const int price;  ///< In gems, as it was when the row was made.

    /// Shows the saved count. An owned decoration gets a tick instead, and takes no more taps.
    void showOwned();

protected:
    void onAddedToStage() override;

private:
    void addPicture(const Rect& tile);
    /// Only its middle: the whole lamp, as wide as the tank, would shrink to a line.
    void addLamp(const Rect& tile);
    void addCheck();

    TextField* count_ = nullptr;
};

}  // namespace quintara
