/*
 * Fills five small popups as they come onto the stage. Each opens its panel first, because titles,
 * texts, pictures and buttons are then sized and placed as fractions of `panel`. The button ends
 * up in a public field, which stays null until the popup has been added.
 */
#include "game/screens/map/Notices.h"

namespace quintara {
namespace {

// What the notices have alike, so that they look like one family.
constexpr double kWidth = 0.8;
constexpr double kTitleDown = 0.18;
constexpr double kMessageDown = 0.47;
constexpr double kButtonDown = 0.785;

}  // namespace

void OutOfGems::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().middleBg, 0.95);
    addTitle("OUT OF\nGEMS!", 0.22);
    addMessage("You don't have\nenough Gems", kMessageDown, 2);
    // At 0.35 of the panel's height around 0.73, the picture reaches from 0.555 to 0.905.
    addImageOfHeight(*body, textures().iconGemsPack1, 0.35 * panel.height).centerOn(panel.at(0.5, 0.73));
    closeBtn = &addCloseButton();
}

void Energized::onAddedToStage() {
    openPanel(textures().middleBg, kWidth);
    addTitle("ENERGIZED!", kTitleDown);
    addImageOfHeight(*body, textures().lvlCompleteGirl.front(), 0.42 * panel.height)
        .centerOn(panel.at(0.3, 0.47));
    // The text's box runs from 0.3 to 0.64 down, so its middle, 0.47, is level with that of the
    // picture on its left.
    addLabel(*body, "Let's get fishing!", messageSize(), panel.part(0.48, 0.3, 0.4, 0.34));
    playBtn = &addButton(ButtonsType::GREEN, kButtonDown, "PLAY");
}

void Rewards::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().middleBg, kWidth);
    tweens().from(*dimLayer, 0.5, {.alpha = 0});
    addTitle("REWARDS!", kTitleDown);
    addMessage("You received:", 0.325);

    auto& box = addImageOfWidth(*body, textures().boxGreen2, 0.5 * panel.width);
    box.centerOn(panel.at(0.5, 0.525));
    addImageOfHeight(*body, textures().rubin, 0.65 * box.height()).centerOn(box.bounds().at(0.25, 0.49));
    // The amount is fixed text, so a change to what the opener pays has to be made here too.
    addLabel(*body, "x 20", 0.5 * box.height(), box.bounds().part(0.4, 0, 0.52, 1), FontsType::ULTRA_REGULAR,
             kDeepGreen);

    okBtn = &addButton(ButtonsType::GREEN, kButtonDown, "OKAY", FontsType::BOLD);
    // The panel's parts sit in the body and grow as one, while the dim layer has its own fade.
    growIn(*body, stageRect().center());
}

void AreaUnlocked::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().middleBg, kWidth);
    addTitle("AREA UNLOCKED!", kTitleDown);
    addMessage("Go To New Area", kMessageDown);
    okBtn = &addButton(ButtonsType::GREEN, kButtonDown, "OKAY");
}

void LockedLevel::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().middleBg, kWidth);
    addTitle("LOCKED", kTitleDown);
    // The 3 goes with the three lines of the text, as OutOfGems passes 2 for its two.
    addMessage("You have to complete\nall previous levels\nto unlock this level.", kMessageDown, 3);
    okBtn = &addButton(ButtonsType::GREEN, kButtonDown, "OKAY", FontsType::BOLD);
}

}  // namespace quintara
