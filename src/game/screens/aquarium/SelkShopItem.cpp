#include "game/screens/aquarium/SelkShopItem.h"

#include "game/screens/Look.h"

namespace quintara {
namespace {

constexpr double kPictureShare = 0.9;
constexpr Color kCountOutline = 0x0C2C73;

}  // namespace

void SelkShopItem::onAddedToStage() {
    const Rect tile = add<Image>(textures().selkPanelItemBg).bounds();
    addPicture(tile);
    count_ = &Utils::generateTextField(*this, "0", 0.35 * tile.height, kTitleText, tile, FontsType::BOLD,
                                       HAlign::Center, VAlign::Bottom);
    count_->style.glow = {.color = kCountOutline, .blur = 0.07 * tile.height, .strength = 8};
    showOwned();
}

void SelkShopItem::showOwned() {
    if (item.isFish()) {
        count_->setNumber(item.owned());
    } else if (item.owned() > 0) {
        count_->text.clear();
        addCheck();
        touchable = false;
    }
}

void SelkShopItem::addPicture(const Rect& tile) {
    auto& picture = add<Image>(textures().*item.picture);
    if (item.isFish()) {
        picture.setSize(kPictureShare * tile.width, kPictureShare * tile.height);
    } else if (picture.height() > picture.width()) {
        picture.scaleToHeight(kPictureShare * tile.height);
    } else {
        picture.scaleToWidth(kPictureShare * tile.width);
    }
    // The lamp is so flat that at the top it would leave the tile looking empty.
    const double down = item.picture == &UITextures::comfortLamp ? 0.5 : 0;
    picture.place(tile.at(0.5, down), 0.5, down);
}

void SelkShopItem::addCheck() {
    const Rect area = count_->bounds();
    addImageOfHeight(*this, textures().mark, 0.4 * area.height).place(area.at(0.5, 1), 0.5, 1);
}

}  // namespace quintara
