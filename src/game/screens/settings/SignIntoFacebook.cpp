#include "game/screens/settings/SignIntoFacebook.h"

#include "game/social/ConnectBonus.h"

namespace quintara {
namespace {

/// Across the panel: the middle of the icons' column, and where the texts beside it begin.
constexpr double kIconsAt = 0.2;
constexpr double kTextsAt = 0.31;

}  // namespace

void SignIntoFacebook::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().middleMessageWin, 0.9);

    addImageOfHeight(*body, textures().fbIcon, 0.17 * panel.height).centerOn(panel.at(kIconsAt, 0.205));
    auto& title = addTitleText(*body, "SIGN INTO FACEBOOK", 0.095 * panel.height,
                               panel.part(kTextsAt, 0.085, 0.56, 0.24));
    title.style.hAlign = HAlign::Left;

    addLine(textures().energy, "Get FREE energy", 0.43);
    addLine(textures().mapLock, "Unlock levels", 0.6);
    addGetButton();
    closeBtn = &addCloseButton(0.16);
}

void SignIntoFacebook::addLine(const Texture& icon, const std::string& text, double down) {
    constexpr double kHeight = 0.14;
    addImageOfHeight(*body, icon, kHeight * panel.height).centerOn(panel.at(kIconsAt, down));
    applyTitleLook(Utils::generateTextField(*body, text, 0.075 * panel.height, kTitleText,
                                            panel.part(kTextsAt, down - kHeight / 2, 0.6, kHeight),
                                            FontsType::ULTRA_REGULAR, HAlign::Left));
}

void SignIntoFacebook::addGetButton() {
    getBtn = &addButton(ButtonsType::ORANGE, 0.17, 0.8);
    const Rect face = getBtn->face();
    Sprite& content = getBtn->addBuyBtnSprite();
    Utils::generateTextField(content, "GET     " + std::to_string(ConnectBonus::gems()), 0.42 * face.height,
                             kOrangeButtonText, face.part(0.08, 0, 0.66, 1));
    addImageOfHeight(content, textures().rubin, 0.5 * face.height).centerOn(face.at(0.81, 0.48));
}

}  // namespace quintara
