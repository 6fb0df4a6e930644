/*
 * Builds the booster widget and handles its taps, its popup and the purchase. A tap ends in
 * onTouch(), which opens a popup, closes it or buys. The stock is kept in the player's saved
 * record under the kind's name, and the counter is a copy that changeStock() renews. The pre-level
 * panel and the level share this code; whether Main has a gameBeginScreen decides which of the two
 * is in play.
 */
#include "game/items/Booster.h"

#include "game/LevelFlow.h"
#include "game/Main.h"
#include "game/consts/Prefs.h"
#include "game/items/MenuButtons.h"
#include "game/screens/Look.h"
#include "game/screens/flow/BoosterPopups.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/level/Game.h"

namespace quintara {
namespace {

constexpr double kPulseSeconds = 0.5;
constexpr double kDisarmSeconds = 0.25;
constexpr double kHintSeconds = 2;

const Texture& pictureOf(BoosterType type) {
    // Indexed by the value of the BoosterType, so the order here has to follow the enumerators.
    constexpr std::array kPictures = {&UITextures::addMovesBooster,   &UITextures::addTimeBooster,
                                      &UITextures::addScoreBooster,   &UITextures::crabBoosterIcon,
                                      &UITextures::medusaBoosterIcon, &UITextures::sharkBoosterIcon};
    return textures().*kPictures[static_cast<std::size_t>(type)];
}

void closePopupsOfScreen() {
    const Main& main = Main::root();
    if (main.gameBeginScreen) {
        main.gameBeginScreen->closeAllBoosterPopup();
    } else {
        main.gameScreen->closeAllBoosterPopup();
    }
}

}  // namespace

void Booster::onAddedToStage() {
    const Rect tile = addImageOfHeight(*this, textures().boosterIconBg, 0.08 * stageHeight()).bounds();
    icon = &addImageOfHeight(*this, pictureOf(type), 0.75 * tile.height);
    icon->place(tile.at(0.5, 0), 0.5, 0);
    count = &Utils::generateTextField(*this, "", 0.2 * tile.height, 0xFBDA8D, tile.part(0, 0.75, 1, 0.25));
    refreshCount();
    addBtn = &add<MenuButtons>(ButtonsType::PLUS, 0.35 * tile.height);
    addBtn->place(tile.at(1, 1), 1.1, 1);

    const int firstLevel = kindOf(type).firstLevel;
    // A first level of 0 marks a kind that starts locked everywhere. With a first level of 5,
    // level 4 gives a locked widget and level 5 an open one.
    greyscale = locked_ = firstLevel == 0 || Main::root().currentLevel < firstLevel;
    touched.listen(*this, [this](const TouchEvent& event) { onTouch(event); });
}

void Booster::unlock() {
    greyscale = locked_ = false;
}

void Booster::activate() {
    active = true;
    // A running fade would pull at the same alpha, so it goes first; the pulse then starts from
    // full strength.
    tweens().killTweensOf(*icon);
    icon->alpha = 1;
    tweens().to(*icon, kPulseSeconds, {.alpha = 0.5}).backAndForth();
}

void Booster::deactivate() {
    active = false;
    tweens().killTweensOf(*icon);
    tweens().to(*icon, kDisarmSeconds, {.alpha = 1});
}

void Booster::refreshCount() {
    count->setNumber(Prefs::player().getInt(kindOf(type).name));
}

void Booster::changeStock(int amount) {
    Prefs::player().increase(kindOf(type).name, amount);
    refreshCount();
    Prefs::save();
}

void Booster::onTouch(const TouchEvent& event) {
    if (event.phase != TouchPhase::Ended) return;
    // On the pre-level panel a tap anywhere on the widget opens the popup; in the level only the
    // "+" does, since a tap on the picture uses the booster there.
    if ((Main::root().gameBeginScreen && !popup_) || event.isOn(addBtn)) {
        closePopupsOfScreen();
        createPopup();
    } else if (buyPopup_ && event.isOn(buyPopup_->closeBtn)) {
        closePopup();
    } else if (buyPopup_ && event.isOn(buyPopup_->buyBtn)) {
        buy(buyPopup_->price);
    }
}

void Booster::createPopup() {
    if (popup_) return;
    if (locked_) {
        showHint();
    } else {
        buyPopup_ = add<BuyBooster>(type);
        // The buy popup is held twice, so that placing and closing need not know its kind.
        popup_ = *buyPopup_;
    }
    placePopup();
}

void Booster::closePopup() {
    popup_.dispose();
}

void Booster::showHint() {
    popup_ = add<KeepPlaying>();
    greyscale = false;
    // Keeps further taps out until the hint has gone.
    touchable = false;
    tweens().after(*this, kHintSeconds, [this] {
        closePopup();
        // Not simply true: unlock() may have been called while the hint was showing.
        greyscale = locked_;
        touchable = true;
    });
}

void Booster::placePopup() {
    // Its size goes by the stage, however the widget's row was scaled to fit.
    popup_->setScale(1 / stageMatrix().a);
    // The cross juts out of the bubble, and it is the bubble's tail that has to point at the picture.
    const Rect bubble = popup_->matrix().apply(popup_->children().front()->bounds());
    // Puts the middle of the bubble's bottom edge on the middle of the picture's top edge. The
    // bubble was measured with the popup's own position included, so this holds only for a new
    // popup that still lies at the origin.
    popup_->setPosition(icon->bounds().at(0.5, 0) - bubble.at(0.5, 1));

    const Rect extent = popup_->bounds();
    const double stageLeft = stageToLocal({0, 0}).x;
    const double stageRight = stageToLocal({stageWidth(), 0}).x;
    // Pushes an overhanging popup back: 30 units beyond the left edge move it by +30, 10 beyond
    // the right edge by -10.
    popup_->x += std::max(0.0, stageLeft - extent.x) + std::min(0.0, stageRight - extent.right());
}

void Booster::buy(int price) {
    Main& main = Main::root();
    if (!Prefs::spendGems(price)) {
        main.levelFlow->showOutOfGems();
        return;
    }
    main.logEvent("Booster Bought", {{"TypeBooster", kindOf(type).name},
                                     {"LevelNumber", std::to_string(main.currentLevel)},
                                     {"BoostCost", std::to_string(price)}});
    playSFX("buy");
    if (main.gameBeginScreen) main.gameBeginScreen->refreshCountGems();
    // Comes after the payment, and its one save writes both the gems and the stock.
    changeStock(1);
}

}  // namespace quintara
