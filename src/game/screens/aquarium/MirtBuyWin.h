#pragma once

#include "game/items/MenuButtons.h"
#include "game/screens/aquarium/SelkShopItem.h"

namespace quintara {

/// The small window that points at a row of the shop list, with its price and BUY. It must be closed
/// before its row is disposed.
class MirtBuyWin : public Sprite {
public:
    explicit MirtBuyWin(SelkShopItem& row) : selkShopItem(row) {}

    SelkShopItem& selkShopItem;
    MenuButtons* buyBtn = nullptr;
    MenuButtons* closeBtn = nullptr;

protected:
    void onAddedToStage() override;

private:
    void addPrice(const Rect& face);
};

}  // namespace quintara
