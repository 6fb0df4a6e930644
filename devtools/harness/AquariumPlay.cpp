/*
 * Fills the aquarium by editing the saved file, and shops in it by touches. Stocking works on the
 * save and so has to come before the game starts; the rest taps the widgets of the running game,
 * reached through its main object. Buying builds on choosing a row, and choosing builds on opening
 * the right list, which first pops out the kind buttons if they are closed.
 */
#include "harness/AquariumPlay.h"

#include <map>
#include <stdexcept>

#include "game/screens/map/Levels.h"

namespace quintara {
namespace {

constexpr double kPopOutSeconds = 0.35;
constexpr double kScrollSeconds = 0.55;

const TankItem& itemOfType(std::string_view type) {
    for (const TankItem& item : tankItems()) {
        if (item.type == type) return item;
    }
    throw std::runtime_error("The aquarium has no " + std::string(type));
}

}  // namespace

void stockTank(GameDriver& game, int fish, int beauty, int comfort) {
    game.editSave([&](const Xml& prefs) {
        const std::map<ItemKind, int> wanted = {
            {ItemKind::Fishes, fish}, {ItemKind::Beauty, beauty}, {ItemKind::Comfort, comfort}};
        std::map<ItemKind, int> seen;
        for (const TankItem& item : tankItems()) {
            const int total = wanted.at(item.kind);
            // The remainder goes one each to the first items of the kind: with six items of a
            // kind, a total of 8 would give 2, 2, 1, 1, 1, 1.
            const int share = total / kItemsOfAKind + (seen[item.kind]++ < total % kItemsOfAKind ? 1 : 0);
            prefs.child("player").child("mirt").set(item.type, share);
        }
    });
}

FishesOrbanel& enterAquarium(GameDriver& game) {
    if (!game.isRunning()) game.start();
    game.tap(game.main().levelsScreen->shopBtn);
    return *game.main().fishesSelk;
}

void togglePopOut(GameDriver& game, const PopOutGroup* group) {
    game.tap(group->plate);
    game.wait(kPopOutSeconds);
}

void openShopList(GameDriver& game, ItemKind kind) {
    const FishesOrbanel& screen = *game.main().fishesSelk;
    // Comes before the check of the current list, so the kind buttons end up popped out even when
    // no list has to change.
    if (!screen.shopKinds->isOpen()) togglePopOut(game, screen.shopKinds);
    if (screen.shop->currentShopType == kind) return;
    game.tap(kind == ItemKind::Fishes    ? screen.fishesIconBtn
             : kind == ItemKind::Comfort ? screen.comfortIconBtn
                                         : screen.beautyIconBtn);
}

SelkShopItem& chooseShopItem(GameDriver& game, std::string_view type) {
    const TankItem& item = itemOfType(type);
    openShopList(game, item.kind);
    const Shop& shop = *game.main().fishesSelk->shop;
    for (SelkShopItem* row : shop.shopItemsVec) {
        // Rows before the wanted one scroll the list too, so it moves along with the loop, one tap
        // of the arrow for each row whose centre is out of view.
        if (!shop.itemsContentContainer->stageBounds().contains(GameDriver::centerOf(*row))) {
            game.tap(shop.bottomBtn);
            game.wait(kScrollSeconds);
        }
        // Compared by address: the row has to refer to the very entry of tankItems() that was
        // looked up.
        if (&row->item != &item) continue;
        game.tap(row);
        return *row;
    }
    throw std::runtime_error("The shop does not list " + std::string(type));
}

void buyShopItem(GameDriver& game, std::string_view type) {
    chooseShopItem(game, type);
    const MirtBuyWin* window = game.main().fishesSelk->shop->mirtBuyWin;
    // Without a window, tap gets null and throws, so a purchase that did not open is not passed
    // over.
    game.tap(window ? window->buyBtn : nullptr);
}

}  // namespace quintara
