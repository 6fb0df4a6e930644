/*
 * Builds one shop tile: background, picture, and a count that gives way to a check mark once an
 * item other than a fish is owned.
 */
#include "game/screens/aquarium/SelkShopItem.h"

#include "game/screens/Look.h"

namespace quintara {
namespace {

constexpr double kPictureShare = 0.9;
constexpr double kLampHood = 0.42;  // of the lamp's width

}  // namespace

void SelkShopItem::onAddedToStage() {
    const Rect tile = add<Image>(textures().selkPanelItemBg).bounds();
    item.picture == &UITextures::comfortLamp ? addLamp(tile) : addPicture(tile);
    count_ = &Utils::generateTextField(*this, "", 0.35 * tile.height, kTitleText, tile, FontsType::BOLD,
                                       HAlign::Center, VAlign::Bottom);
    count_->style.glow = {.color = kDeepBlue, .blur = 0.07 * tile.height, .strength = 8};
    showOwned();
}

void SelkShopItem::showOwned() {
    const int owned = item.owned();
    // Fish can be bought again and again, so they keep a number. Other items show 0 until owned,
    // and then the tile stops taking touches.
    if (item.isFish() || owned == 0) return count_->setNumber(owned);
    count_->text.clear();
    addCheck();
    touchable = false;
}

void SelkShopItem::addPicture(const Rect& tile) {
    auto& picture = add<Image>(textures().*item.picture);
    // Fish pictures are stretched to 0.9 of the tile both ways. The others keep their proportions
    // and are fitted by their longer side.
    if (item.isFish()) {
        picture.setSize(kPictureShare * tile.width, kPictureShare * tile.height);
    } else if (picture.height() > picture.width()) {
        picture.scaleToHeight(kPictureShare * tile.height);
    } else {
        picture.scaleToWidth(kPictureShare * tile.width);
    }
    // As far below the tile's top as from its sides, so that the picture stays inside the tile's frame.
    picture.place(tile.at(0.5, (1 - kPictureShare) / 2), 0.5, 0);
}

void SelkShopItem::addLamp(const Rect& tile) {
    auto& window = add<Sprite>();
    const Rect lamp = window.add<Image>(textures().comfortLamp).bounds();
    // Only the middle of the lamp shows: (1 - 0.42) / 2 is 0.29, so the window runs from 0.29 to
    // 0.71 of its width, at full height.
    window.clipRect = lamp.part((1 - kLampHood) / 2, 0, kLampHood, 1);
    window.scaleToWidth(kPictureShare * tile.width);
    window.centerOn(tile.center());
}

void SelkShopItem::addCheck() {
    // The count's box covers the tile, so the mark stands at the middle of the tile's bottom edge,
    // where the number was.
    const Rect area = count_->bounds();
    addImageOfHeight(*this, textures().mark, 0.4 * area.height).place(area.at(0.5, 1), 0.5, 1);
}

}  // namespace quintara
