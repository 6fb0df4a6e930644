/*
 * Stacks two pictures of equal height and shows one of them at a time, with content and captions
 * above. A touch on the normal picture swaps the pictures and captions, narrows the content and
 * plays a sound. The choice methods swap the pictures alone and set `activating_`, after which
 * touches still sound but no longer change the look. The pictures exist only once the button is on
 * the stage, so `face()`, the content methods and the choice methods must wait for that.
 */
#include "game/items/MenuButtons.h"

#include <stdexcept>

#include "game/screens/Look.h"

namespace quintara {
namespace {

// Refers to textures in the registry without copying them, so it must not outlive the registry.
struct Pictures {
    const Texture& normal;
    const Texture& pressed;
};

// The switch has no default; a value that none of its cases names falls through to the exception.
// The two out-of-game purchases share one pair of pictures.
Pictures picturesOf(ButtonsType type) {
    using enum ButtonsType;
    const UITextures& t = textures();
    switch (type) {
    case PAUSE: return {t.pauseBtnTexture, t.pauseBtnActiveTexture};
    case ORANGE: return {t.orangeBtnTexture, t.orangeBtnActiveTexture};
    case RESULTS_RESTART: return {t.restartBtnTexture, t.restartBtnActiveTexture};
    case RESULTS_HOME: return {t.homeBtnTexture, t.homeBtnActiveTexture};
    case RESULTS_NEXT: return {t.nextBtnTexture, t.nextBtnActiveTexture};
    case PAUSE_SETTINGS: return {t.settingsBtnTexute, t.settingsBtnActiveTexute};
    case PAUSE_ACHIVMENTS: return {t.achivmentsBtnTexute, t.achivmentsBtnActiveTexute};
    case PAUSE_RESUME_GAME: return {t.resumeGameBtnTexute, t.resumeGameBtnActiveTexute};
    case MAP_ACHIEVMENTS: return {t.mapAchievmentsBtn, t.mapAchievmentsBtnActive};
    case PLUS: return {t.plusBtn, t.plusBtnActive};
    case FACEBOOK: return {t.facebookBtn, t.facebookBtnActive};
    case KEY: return {t.keyBtn, t.keyBtnActive};
    case MAP_SHOP: return {t.shopBtn, t.shopBtnActive};
    case CLOSE: return {t.closeBtn, t.closeBtnActive};
    case BUY_BTN_OUT_GAME_TIME: return {t.orangeBuyBigBtn, t.orangeBuyBigBtnActive};
    case BUY_BTN_OUT_GAME_MOVES: return {t.orangeBuyBigBtn, t.orangeBuyBigBtnActive};
    case RED: return {t.redBtn, t.redBtnActive};
    case BUY_BTN: return {t.buyBtn, t.buyBtnActive};
    case CONNECT_BTN: return {t.connectBtn, t.connectBtnActive};
    case HELP: return {t.helpBtn, t.helpBtnActive};
    case EYE: return {t.eyeBtn, t.eyeBtnActive};
    case TANK1: return {t.tank1Btn, t.tank1BtnActive};
    case TANK2: return {t.tank2Btn, t.tank2BtnActive};
    case TANK3: return {t.tank3Btn, t.tank3BtnActive};
    case SELK_TOP_BTN: return {t.selkPanelTopBtn, t.selkPanelTopBtnActive};
    case SELK_BOTTOM_BTN: return {t.selkPanelBottomBtn, t.selkPanelBottomBtnActive};
    case OPEN_BTN: return {t.openBtn, t.openBtnActive};
    case GREEN: return {t.greenBtn, t.greenBtnActive};
    case BUY_BOOSTER_GREEN: return {t.buyPopupBtn, t.buyPopupBtnActive};
    case INFO: return {t.infoBtn, t.infoBtnActive};
    case BEAUTY_ICON: return {t.beautyIconBtn, t.beautyIconBtnActive};
    case COMFORT_ICON: return {t.comfortIconBtn, t.comfortIconBtnActive};
    case FISHES_ICON: return {t.fishesIconBtn, t.fishesIconBtnActive};
    }
    throw std::invalid_argument("No such kind of button");
}

}  // namespace

void MenuButtons::onAddedToStage() {
    const Pictures pictures = picturesOf(type_);
    // This comes first because `face()` reads the bounds of `btn_`, and the container and the
    // captions are laid out by it.
    btn_ = &addImageOfHeight(*this, pictures.normal, height_);
    btnActive_ = &addImageOfHeight(*this, pictures.pressed, height_);
    btnActive_->visible = false;
    btnTextContainer_ = &add<Sprite>();
    btnTextContainer_->touchable = false;
    // Pivot and position are the same point, so at scale 1 the container's coordinates equal the
    // button's, and a smaller scale draws the content towards the centre of the face.
    btnTextContainer_->pivot = face().center();
    btnTextContainer_->setPosition(face().center());
    // The captions are made together or not at all, so a test of one pointer answers for both.
    // They lie outside the content container and do not scale with it.
    if (!text_.empty()) {
        textfield_ = &addCaption(false);
        textfieldActive_ = &addCaption(true);
    }
    touched.listen(*this, [this](const TouchEvent& event) { onTouch(event); });
}

// The sprite is added to those already in the container. `tmpSpr_` follows the newest alone, so an
// earlier one can no longer be removed through `removeBuyBtnSprite()`.
Sprite& MenuButtons::addBuyBtnSprite() {
    tmpSpr_ = btnTextContainer_->add<Sprite>();
    return *tmpSpr_;
}

// The size is relative: 0.3 on a button 100 high gives text of size 30. Text and icon share a new
// content sprite, so they shrink together and can be removed together.
void MenuButtons::addCaptionWithIcon(const std::string& text, double size, Color color, const Texture& icon) {
    addIconInGap(Utils::generateTextField(addBuyBtnSprite(), text, size * height_, color, face(), fontType_),
                 icon);
}

// Nothing sets `activating_` back to false, so one call of this or of `deactive()` fixes the
// behaviour for the button's life. Captions and content keep their state.
void MenuButtons::active() {
    activating_ = true;
    showPicture(true);
}

void MenuButtons::deactive() {
    activating_ = true;
    showPicture(false);
}

// Makes the caption for one state. The pressed one is smaller, which gives the text its press
// effect: on a button 100 high 35 against 37.5, or 22.5 against 25 on the map's shop button.
TextField& MenuButtons::addCaption(bool pressed) {
    const Color color = type_ == ButtonsType::GREEN ? 0x006325 : kOrangeButtonText;
    TextField* caption = nullptr;
    if (type_ == ButtonsType::MAP_SHOP) {
        // The shop caption keeps to a part of the face that starts 0.35 down, and has its own
        // colour and shadow; `color` is not used here.
        caption = &Utils::generateTextField(*this, text_, (pressed ? 0.225 : 0.25) * height_, 0xF8FAF5,
                                            face().part(0, 0.35, 0.6, 0.65), fontType_);
        caption->style.shadow = {.color = 0x3E7035, .distance = 2, .blurX = 4, .blurY = 6, .strength = 2};
    } else {
        caption = &Utils::generateTextField(*this, text_, (pressed ? 0.35 : 0.375) * height_, color, face(),
                                            fontType_);
    }
    // A touch on the text must reach the picture below, because `onTouch()` drops events with
    // another target than `btn_`.
    caption->touchable = false;
    caption->visible = !pressed;
    return *caption;
}

void MenuButtons::onTouch(const TouchEvent& event) {
    // Moves are dropped so that a drag neither repeats the sound nor changes the look. Each phase
    // left other than Began counts as a release.
    if (event.target != btn_ || event.phase == TouchPhase::Moved) return;
    const bool pressed = event.phase == TouchPhase::Began;
    if (!activating_) showPressLook(pressed);
    // Stands outside the test of `activating_`, so a button in a choice still sounds.
    if (pressed) playSFX(type_ == ButtonsType::CLOSE || type_ == ButtonsType::RED ? "cancel" : "click");
}

void MenuButtons::showPicture(bool pressed) {
    btn_->visible = !pressed;
    btnActive_->visible = pressed;
}

void MenuButtons::showPressLook(bool pressed) {
    showPicture(pressed);
    if (textfield_) {
        textfield_->visible = !pressed;
        textfieldActive_->visible = pressed;
    }
    // The content gets narrower by a tenth of the button's width, about the button's centre.
    const double contentWidth = btnTextContainer_->localBounds().width;
    // The width test prevents a division by zero when there is no content. With a face 200 wide
    // and content 100 wide the scale is 1 - 20 / 100 = 0.8; content narrower than 20 would give a
    // negative scale, which is held at 0.
    const bool shrinks = pressed && contentWidth > 0;
    btnTextContainer_->setScale(shrinks ? std::max(0.0, 1 - 0.1 * face().width / contentWidth) : 1);
}

}  // namespace quintara
