/*
 * Builds the dialog that shows two ways into a locked area, one above the other: a box with the
 * stars collected and needed, and a box with the gem price and a button to skip. Both boxes come
 * from addOffer, which returns the rectangle that the rest of each offer is placed in. The dialog
 * itself takes no gems.
 */
#include "game/screens/map/UnlockNextArea.h"

#include "game/consts/Prefs.h"
#include "game/rules/Areas.h"
#include "game/rules/Progress.h"

namespace quintara {
namespace {

constexpr double kTextSize = 0.23;  // of a box's height

}  // namespace

void UnlockNextArea::onAddedToStage() {
    playSFX("open_windows");
    // Read before addGemsOffer, which prints it and uses its number of digits to place the gem.
    price = Prefs::option("zone_price");

    openPanel(textures().levelCompleteBgTexture, 0.92);
    addTitle("UNLOCK THE NEXT\nAREA", 0.165);
    closeBtn = &addCloseButton();
    addStarsOffer();
    addMessage("or", 0.565);
    addGemsOffer();
}

Rect UnlockNextArea::addOffer(double down, const std::string& text) {
    auto& picture = addImageOfWidth(*body, textures().boxGreen2, 0.78 * panel.width);
    picture.centerOn(panel.at(0.5, down));
    const Rect box = picture.bounds();
    addLabel(*body, text, kTextSize * box.height, box.part(0.04, 0.05, 0.48, 0.9), FontsType::BOLD,
             kDeepGreen);
    return box;
}

void UnlockNextArea::addStarsOffer() {
    const Rect box = addOffer(0.4, "Collect\nmore stars");
    addImageOfHeight(*body, textures().starLevelIcon, 0.46 * box.height).centerOn(box.at(0.75, 0.33));
    // Reads as collected over needed: 12 stars of 40 give "12/40".
    const std::string count =
        std::to_string(Progress::totalStars()) + "/" + std::to_string(Areas::starsNeeded(type));
    addLabel(*body, count, kTextSize * box.height, box.part(0.55, 0.56, 0.4, 0.32), FontsType::ULTRA_REGULAR,
             kDeepGreen);
}

void UnlockNextArea::addGemsOffer() {
    const std::string digits = std::to_string(price);
    const Rect box = addOffer(0.74, "Skip for\n   " + digits);
    // The gem stands in the blanks before the price, which is centred with them.
    constexpr double kHalfDigit = 0.3;  // ems
    const double em = kTextSize * box.height;
    // The text's box is centred at 0.04 + 0.48 / 2 = 0.28 of the width, and each digit widens the
    // centred line by half its own width to the left. A price of 50 has two digits, so the gem
    // goes 0.3 * 2 + 0.1 = 0.7 em to the left.
    const double toTheLeft = (kHalfDigit * static_cast<double>(digits.size()) + 0.1) * em;
    addImageOfHeight(*body, textures().rubin, em).centerOn(box.at(0.28, 0.5) + Point{-toTheLeft, 0.55 * em});

    skipBtn = &body->add<MenuButtons>(ButtonsType::ORANGE, 0.44 * box.height, "SKIP", FontsType::BOLD);
    skipBtn->centerOn(box.at(0.715, 0.5));
}

}  // namespace quintara
