/*
 * Fills a scrolling panel with the items of one kind and sells them. toggle() builds the rows, a
 * tap on a row opens the buy window in the parent, and its buy button leads to buyingItem(), which
 * takes the gems, records the item and emits bought. The buy window refers to a row of the list,
 * so it has to be closed before the rows are disposed.
 */
#include "game/screens/aquarium/Shop.h"

#include "game/consts/Prefs.h"
#include "game/screens/Look.h"

namespace quintara {
namespace {

constexpr int kRowsInView = 4;
constexpr double kScrollSeconds = 0.5;
constexpr double kRefusalSeconds = 2.5;
constexpr double kRefusalFadeSeconds = 0.5;

}  // namespace

void Shop::onAddedToStage() {
    // By the height alone, a short screen's rows would be too small to make out or to hit.
    const double height = std::max(0.3 * stageHeight(), 0.6 * controlUnit(*this));
    const Rect panel = addImageOfHeight(*this, textures().selkLeftPanelBg, height).bounds();
    const double arrowHeight = 0.08 * panel.height;
    topBtn = &add<MenuButtons>(ButtonsType::SELK_TOP_BTN, arrowHeight);
    topBtn->place(panel.at(0.5, 0.1), 0.5, 0);
    itemsContentContainer = &add<ScrollContainer>(panel.width, 0.6 * panel.height);
    itemsContentContainer->y = topBtn->y + 1.15 * arrowHeight;
    bottomBtn = &add<MenuButtons>(ButtonsType::SELK_BOTTOM_BTN, arrowHeight);
    bottomBtn->place(panel.at(0.5, 0.9), 0.5, 1);

    place({0, plateTop_ - 0.15 * panel.height}, 0.1, 1);
    visible = false;
}

void Shop::toggle(ItemKind kind) {
    // Read before closeShop(), which resets currentShopType; afterwards a second tap on the same
    // kind would reopen the list instead of closing it.
    const bool wasShown = currentShopType == kind;
    closeShop();
    if (wasShown) return;
    createItems(kind);
    visible = true;
}

void Shop::closeShop() {
    closeMirtBuy();
    currentShopType.reset();
    visible = false;
    itemsContentContainer->scrollTo(0);
}

void Shop::createItems(ItemKind kind) {
    currentShopType = kind;
    Sprite& list = itemsContentContainer->content();
    // shopItemsVec holds bare pointers to these children, so both are emptied together. toggle()
    // has already closed the buy window, which refers to one of them.
    list.disposeChildren();
    shopItemsVec.clear();
    for (const TankItem* item : catalogueItems(kind)) {
        auto& row = list.add<SelkShopItem>(*item);
        row.scaleToHeight(rowHeight());
        const double top = static_cast<double>(shopItemsVec.size()) * rowHeight();
        row.place({itemsContentContainer->width() / 2, top}, 0.5, 0);
        shopItemsVec.push_back(&row);
    }
}

double Shop::rowHeight() const {
    return itemsContentContainer->height() / kRowsInView;
}

bool Shop::onBuyWinTap(const TouchEvent& tap) {
    if (!mirtBuyWin) return false;
    if (tap.isOn(mirtBuyWin->closeBtn)) {
        closeMirtBuy();
        return true;
    }
    if (tap.isOn(mirtBuyWin->buyBtn)) {
        buyingItem(mirtBuyWin->selkShopItem);
        return true;
    }
    return false;
}

void Shop::onTap(const TouchEvent& tap) {
    // The arrows come before the scrolling check, so they still answer while the list is moving.
    if (tap.isOn(bottomBtn)) return scrollByRows(1);
    if (tap.isOn(topBtn)) return scrollByRows(-1);
    if (itemsContentContainer->isScrolling()) return;  // The end of a drag chooses nothing.
    for (SelkShopItem* row : shopItemsVec) {
        if (tap.isOn(row)) return showMirtBuy(*row);
    }
}

void Shop::scrollByRows(int rows) {
    closeMirtBuy();
    ScrollContainer& list = *itemsContentContainer;
    // At a row height of 100 and a maximum of 300, a step down from 250 stops at 300, and a
    // further one starts no tween.
    const double position =
        std::clamp(list.scrollPosition() + rows * rowHeight(), 0.0, list.maxScrollPosition());
    if (position != list.scrollPosition()) list.scrollTo(position, kScrollSeconds, Ease::QuadOut);
}

void Shop::showMirtBuy(SelkShopItem& row) {
    closeMirtBuy();
    mirtBuyWin = parent()->add<MirtBuyWin>(row);
}

void Shop::buyingItem(SelkShopItem& row) {
    // Payment comes first: when it fails, nothing is given or saved.
    if (!Prefs::spendGems(row.price)) return showNoMoney();
    playSFX("buy");
    // addOwned() changes the document in memory, so save() has to follow it. The signal goes out
    // last, when listeners find the new count.
    row.item.addOwned();
    Prefs::save();
    row.showOwned();
    if (!row.item.isFish()) closeMirtBuy();
    bought.emit(row.item);
}

void Shop::showNoMoney() {
    auto& picture = addImageOfWidth(*parent(), textures().noMoney, 0.8 * stageWidth());
    picture.centerOn(stageRect().center());
    growIn(picture, stageRect().center());
    tweens().to(picture, kRefusalFadeSeconds, {.alpha = 0}).delay(kRefusalSeconds).onComplete([&picture] {
        picture.dispose();
    });
}

}  // namespace quintara
