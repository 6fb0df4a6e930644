#pragma once

#include <optional>
#include <vector>

#include "engine/controls/ScrollContainer.h"
#include "game/screens/aquarium/MirtBuyWin.h"

namespace quintara {

/// The aquarium's shop: the panel with the list of one kind of item, the buy window and the payment.
/// The buy window and the refusal are added to its parent, the screen, on top of everything.
class Shop : public Sprite {
public:
    /// The panel stands a little above `plateTop`, the top edge of the shop's plate.
    explicit Shop(double plateTop) : plateTop_(plateTop) {}

    /// An item was paid for and saved.
    Signal<const TankItem&> bought;

    std::optional<ItemKind> currentShopType;  ///< Nothing while the list is closed.
    std::vector<SelkShopItem*> shopItemsVec;  ///< The rows, which stay until the next filling.
    ScrollContainer* itemsContentContainer = nullptr;
    MenuButtons* topBtn = nullptr;
    MenuButtons* bottomBtn = nullptr;
    Ref<MirtBuyWin> mirtBuyWin;

    /// Opens the list of a kind from its top, or closes it if that is what it shows.
    void toggle(ItemKind kind);
    /// Closes the list and the buy window.
    void closeShop();
    void closeMirtBuy() { mirtBuyWin.dispose(); }
    /// Acts on a tap on the buy window's buttons; false when it was on neither.
    bool onBuyWinTap(const TouchEvent& tap);
    /// Acts on a tap on an arrow or a row.
    void onTap(const TouchEvent& tap);

protected:
    void onAddedToStage() override;

private:
    void createItems(ItemKind kind);
    double rowHeight() const;
    void scrollByRows(int rows);
    void showMirtBuy(SelkShopItem& row);
    void buyingItem(SelkShopItem& row);
    void showNoMoney();

    double plateTop_;
};

}  // namespace quintara
