/*
 * Builds the popup that invites the player to connect: a title, two lines naming benefits, and a
 * button that shows the bonus in gems. Icons and texts stand in two columns shared by the title
 * and the lines. Paying the bonus is left to ConnectBonus.
 */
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

    addImageOfHeight(*body, textures().fbIcon, 0.17 * panel.height).centerOn(panel.at(kIconsAt, 0.21));
    auto& title =
        addHeadline(*body, "SIGN INTO FACEBOOK", titleSize(), panel.part(kTextsAt, 0.085, 0.58, 0.25));
    title.style.hAlign = HAlign::Left;

    addLine(textures().energy, "Get FREE energy", 0.43);
    addLine(textures().mapLock, "Unlock levels", 0.6);
    addGetButton();
    closeBtn = &addCloseButton();
}

void SignIntoFacebook::addLine(const Texture& icon, const std::string& text, double down) {
    constexpr double kHeight = 0.14;
    addImageOfHeight(*body, icon, kHeight * panel.height).centerOn(panel.at(kIconsAt, down));
    // Starting half a height above `down` centres the text on the icon: a line at 0.43 runs from
    // 0.36 to 0.5.
    addLabel(*body, text, messageSize(), panel.part(kTextsAt, down - kHeight / 2, 0.6, kHeight))
        .style.hAlign = HAlign::Left;
}

void SignIntoFacebook::addGetButton() {
    getBtn = &addButton(ButtonsType::ORANGE, 0.8);
    // The amount comes from the same function that ConnectBonus pays by, so the two agree.
    getBtn->addCaptionWithIcon("GET     " + std::to_string(ConnectBonus::gems()), 0.42, kOrangeButtonText,
                               textures().rubin);
}

}  // namespace quintara
