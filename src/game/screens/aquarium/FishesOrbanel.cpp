/*
 * Runs the aquarium screen: it builds the tank, controls, meters and shop, and then turns each
 * finished touch into one action. Taps pass through onTap, where the first match wins and whatever
 * is left goes to the shop. A purchase comes back through the shop's bought signal and updates the
 * gem bar, the tank and the cups. The eye and the meters both fade the bottom controls, so they
 * share removedUI_ and the alpha of bottomContainer to keep out of each other's way.
 */
#include "game/screens/aquarium/FishesOrbanel.h"

#include "game/Main.h"
#include "game/consts/Prefs.h"
#include "game/screens/Look.h"
#include "game/screens/aquarium/Cups.h"
#include "game/screens/aquarium/Meters.h"
#include "game/screens/aquarium/PopOutGroup.h"
#include "game/screens/aquarium/Shop.h"
#include "game/screens/aquarium/Tank.h"

namespace quintara {
namespace {

constexpr double kFadeSeconds = 0.3;
constexpr double kMetersSeconds = 3.3;
// The top controls keep clear of the corners, which many screens have rounded off.
constexpr double kSideMargin = 0.015;  // of the stage's width
constexpr double kTopMargin = 0.0275;  // of its height
/// The bottom controls grow with the stage's height up to this many widths. Beyond it the open groups
/// would run into each other.
constexpr double kTallestForControls = 16.0 / 9;

}  // namespace

void FishesOrbanel::onAddedToStage() {
    tank = &add<Tank>();
    addGemBar();
    addTopControls();
    addBottomControls();
    beautyContainer = &add<Meters>();
    // The shop needs the height of the shop plate and the tank the bounds of the eye, so both sets
    // of controls must exist by now.
    shop = &add<Shop>(shopKinds->plate->y);
    tank->stock(eyeBtn->bounds());

    shop->bought.listen(*this, [this](const TankItem& item) { onBought(item); });
    touched.listen(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) onTap(event);
    });
    // Comes after tank->stock, as the event carries the tank's counts.
    logVisit();
}

void FishesOrbanel::onRemovedFromStage() {
    // The delayed call that ends the meters uses this screen's members, so it must not run after
    // the screen has gone.
    tweens().killAll();
}

void FishesOrbanel::refreshGems() {
    countRubin->text = Prefs::player().get("gems");
}

void FishesOrbanel::addGemBar() {
    rubinBar_ = &add<Sprite>();
    const Rect bar = addImageOfHeight(*rubinBar_, textures().mapIndicatorBar, 0.05 * stageHeight()).bounds();
    addImageOfHeight(*rubinBar_, textures().rubin, 0.9 * bar.height).centerOn(bar.at(0.12, 0.5));
    countRubin = &Utils::generateTextField(*rubinBar_, "", 0.5 * bar.height, kTitleText,
                                           bar.part(0.26, 0, 0.56, 0.96));
    countRubin->touchable = false;
    // The parts are laid out around the container's origin first, and then the bar moves to its
    // corner as a whole.
    rubinBar_->place(stageRect().at(kSideMargin, kTopMargin), 0, 0);
    refreshGems();
}

void FishesOrbanel::addTopControls() {
    playBtn = &add<MenuButtons>(ButtonsType::BUY_BTN, 0.05 * stageHeight());
    playBtn->place(stageRect().at(1 - kSideMargin, kTopMargin), 1, 0);
    Utils::generateTextField(playBtn->addBuyBtnSprite(), "PLAY", 0.45 * playBtn->height(), kOrangeButtonText,
                             playBtn->face());

    eyeBtn = &add<MenuButtons>(ButtonsType::EYE, 0.07 * stageHeight());
    // Right edges line up, with a gap of 0.7 of PLAY's height between the two.
    eyeBtn->place(playBtn->bounds().at(1, 1.7), 1, 0);
}

void FishesOrbanel::addBottomControls() {
    using enum ButtonsType;
    const UITextures& t = textures();
    // On a 1080 by 2400 stage the cap gives 1920, so a corner plate is 230.4 high; a 1536 by 2048
    // stage stays under it and uses its full height.
    const double unit = std::min(stageHeight(), kTallestForControls * stageWidth());
    const double corner = 0.12 * unit;
    bottomContainer = &add<Sprite>();

    // This group stands at the right edge, so its angles are negative and its buttons fan out to
    // the left. The shop group at the left edge mirrors that with positive angles, and the menu in
    // the middle uses both.
    tankChooser = &bottomContainer->add<PopOutGroup>(t.chooseTankBg, corner, 1);
    tank1Btn = &tankChooser->addButton(TANK1, 0.75 * corner, -74, 1.4);
    tank2Btn = &tankChooser->addButton(TANK2, 0.77 * corner, -45, 1.5);
    tank3Btn = &tankChooser->addButton(TANK3, 0.75 * corner, -16, 1.4);
    tank1Btn->active();

    // The group is sized by height, so this turns a wanted width, a quarter of the stage's, into
    // the height that keeps the picture's proportions.
    const double menuHeight = 0.25 * stageWidth() * t.menuBg.height / t.menuBg.width;
    menu = &bottomContainer->add<PopOutGroup>(t.menuBg, menuHeight, 0.5);
    selkFishes = &menu->addButton(MAP_ACHIEVMENTS, 0.055 * unit, -35, 1.42);
    helpBtn = &menu->addButton(HELP, 0.05 * unit, -2, 1.42);
    infoBtn = &menu->addButton(INFO, 0.05 * unit, 30, 1.42);

    shopKinds = &bottomContainer->add<PopOutGroup>(t.shopBtnNew, corner, 0);
    beautyIconBtn = &shopKinds->addButton(BEAUTY_ICON, 0.4 * corner, 13, 1.2);
    comfortIconBtn = &shopKinds->addButton(COMFORT_ICON, 0.4 * corner, 36, 1.2);
    fishesIconBtn = &shopKinds->addButton(FISHES_ICON, 0.4 * corner, 59, 1.2);
}

void FishesOrbanel::logVisit() const {
    const auto count = [this](ItemKind kind) { return std::to_string(tank->count(kind)); };
    // In spite of its name, the event goes out on entry.
    Main::root().logEvent("Aquarium Tank Left", {{"FishCount", count(ItemKind::Fishes)},
                                                 {"ComfortCount", count(ItemKind::Comfort)},
                                                 {"BeautyCount", count(ItemKind::Beauty)},
                                                 {"EnergyBalanceInBank", Prefs::player().get("life")},
                                                 {"GemsBalanceInBank", Prefs::player().get("gems")}});
}

void FishesOrbanel::onTap(const TouchEvent& tap) {
    // While the controls are hidden, a tap anywhere only brings them back and does nothing else.
    if (removedUI_) return addUI();
    if (tap.isOn(fishesIconBtn)) return shop->toggle(ItemKind::Fishes);
    if (tap.isOn(comfortIconBtn)) return shop->toggle(ItemKind::Comfort);
    if (tap.isOn(beautyIconBtn)) return shop->toggle(ItemKind::Beauty);
    // A tap that the buy window claims must not also reach the controls below.
    if (shop->onBuyWinTap(tap)) return;
    if (tap.isOn(infoBtn)) return showMeters();
    if (tap.isOn(shopKinds->plate)) return toggleShopKinds();
    if (tap.isOn(tankChooser->plate)) return tankChooser->toggle();
    if (tap.isOn(menu->plate)) return menu->toggle();
    if (tap.isOn(eyeBtn)) return removeUI();
    if (tap.isOn(tank2Btn) || tap.isOn(tank3Btn)) return Main::root().showMessage();
    shop->onTap(tap);
}

void FishesOrbanel::onBought(const TankItem& item) {
    refreshGems();
    // The item goes in before the check, because the cups depend on the tank's counts.
    tank->put(item);
    checkAchievements(*tank);
}

void FishesOrbanel::toggleShopKinds() {
    shop->closeMirtBuy();
    // Asked before the toggle, since the group counts as open right after it in either case: an
    // opening shows its buttons at once, and a closing hides them only at its end.
    if (shopKinds->isOpen()) shop->closeShop();
    shopKinds->toggle();
}

void FishesOrbanel::showMeters() {
    // Ignores the tap while the controls are faded or still fading, so the meters are not started
    // twice over.
    if (bottomContainer->alpha != 1) return;
    beautyContainer->drawBars(*tank);
    fade(*bottomContainer, false);
    fade(*beautyContainer, true);
    // An earlier call can still be waiting if the eye hid the controls and a tap brought them back
    // meanwhile. With info tapped at 0 and again at 2 seconds, it would end the new showing at 3.3
    // instead of 5.3.
    metersEnd_.cancel();
    metersEnd_ = tweens().after(*this, kMetersSeconds, [this] {
        // If the eye has hidden the controls in the meantime, they stay hidden.
        fade(*bottomContainer, !removedUI_);
        fade(*beautyContainer, false);
    });
    shop->closeShop();
}

void FishesOrbanel::removeUI() {
    shop->closeShop();
    showControls(false);
}

void FishesOrbanel::addUI() {
    showControls(true);
}

void FishesOrbanel::showControls(bool shown) {
    // Set before the fades begin, so a tap in the middle of hiding already brings the controls
    // back.
    removedUI_ = !shown;
    eyeBtn->touchable = shown;
    for (Sprite* control :
         std::array<Sprite*, 5>{bottomContainer, eyeBtn, playBtn, rubinBar_, tank->comfortContainer}) {
        fade(*control, shown);
    }
}

void FishesOrbanel::fade(DisplayObject& object, bool shown) {
    tweens().to(object, kFadeSeconds, {.alpha = shown ? 1.0 : 0.0});
}

}  // namespace quintara
