/*
 * Places a window beside a shop row and lays out its price, BUY and close button on the part of
 * the picture right of the pointer.
 */
#include "game/screens/aquarium/MirtBuyWin.h"

#include "game/screens/Look.h"

namespace quintara {
namespace {

constexpr double kHeight = 0.16;       // of the stage's height
constexpr double kPointerWidth = 0.1;  // of the picture's width

}  // namespace

void MirtBuyWin::onAddedToStage() {
    auto& picture = addImageOfHeight(*this, textures().mirtBuyBg, kHeight * stageHeight());
    // The row's bounds are in stage coordinates, so this sprite's origin must lie on the stage's
    // for the pointer to meet the row.
    picture.place(selkShopItem.stageBounds().at(1, 0.5), 0, 0.5);
    const Rect face = picture.bounds().part(kPointerWidth, 0, 1 - kPointerWidth, 1);
    addPrice(face);

    buyBtn = &add<MenuButtons>(ButtonsType::BUY_BTN, 0.28 * face.height, "BUY");
    buyBtn->centerOn(face.at(0.49, 0.73));
    closeBtn = &add<MenuButtons>(ButtonsType::CLOSE, 0.28 * face.height);
    closeBtn->centerOn(face.at(0.92, 0.1));
}

void MirtBuyWin::addPrice(const Rect& face) {
    addLabel(*this, "Price:", 0.14 * face.height, face.part(0.12, 0.11, 0.6, 0.18)).style.hAlign =
        HAlign::Left;

    auto& gem = addImageOfHeight(*this, textures().rubin, 0.24 * face.height);
    auto& price = addLabel(*this, "", 0.22 * face.height, face.part(0, 0.29, 0.5, 0.28));
    price.setNumber(selkShopItem.price);
    price.style.hAlign = HAlign::Left;
    const double gap = 0.03 * face.width;
    // Gem and price are centred as a pair. On a face 200 wide starting at 0, a gem of 30, a gap of
    // 6 and a text of 44 make 80, so the gem starts at 58 and the text at 94.
    const double together = gem.width() + gap + std::min(price.textWidth(), price.boxWidth);
    gem.place({face.at(0.49, 0).x - together / 2, price.bounds().center().y}, 0, 0.5);
    price.x = gem.bounds().right() + gap;
}

}  // namespace quintara
