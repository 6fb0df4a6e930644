#include "game/screens/map/Notices.h"

namespace quintara {
namespace {

// What the notices have alike, so that they look like one family.
constexpr double kWidth = 0.8;
constexpr double kTitleSize = 0.115;
constexpr double kTitleDown = 0.18;
constexpr double kTextSize = 0.082;
constexpr double kButtonHeight = 0.18;
constexpr double kButtonDown = 0.79;

}  // namespace

void OutOfGems::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().middleBg, 0.95);
    addTitle("OUT OF\nGEMS!", kTitleSize, 0.22);
    addLabel(*body, "You don't have\nenough Gems", 0.07 * panel.height, panel.part(0.1, 0.37, 0.8, 0.2));
    addImageOfHeight(*body, textures().iconGemsPack1, 0.35 * panel.height).centerOn(panel.at(0.5, 0.73));
    closeBtn = &addCloseButton(0.17);
}

void Energized::onAddedToStage() {
    openPanel(textures().middleBg, kWidth);
    addTitle("ENERGIZED!", kTitleSize, kTitleDown);
    addImageOfHeight(*body, textures().lvlCompleteGirl.front(), 0.46 * panel.height)
        .centerOn(panel.at(0.29, 0.48));
    addLabel(*body, "Let's get fishing!", 0.095 * panel.height, panel.part(0.48, 0.3, 0.4, 0.34));
    playBtn = &addButton(ButtonsType::GREEN, kButtonHeight, kButtonDown, "PLAY");
}

void Rewards::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().middleBg, kWidth);
    tweens().from(*dimLayer, 0.5, {.alpha = 0});
    addTitle("REWARDS!", kTitleSize, kTitleDown);
    addLabel(*body, "You received:", kTextSize * panel.height, panel.part(0.1, 0.27, 0.8, 0.12));

    auto& box = addImageOfWidth(*body, textures().boxGreen2, 0.5 * panel.width);
    box.centerOn(panel.at(0.5, 0.535));
    addImageOfHeight(*body, textures().rubin, 0.65 * box.height()).centerOn(box.bounds().at(0.25, 0.49));
    addLabel(*body, "x 20", 0.5 * box.height(), box.bounds().part(0.4, 0, 0.52, 1), FontsType::ULTRA_REGULAR,
             kDeepGreen);

    okBtn = &addButton(ButtonsType::GREEN, kButtonHeight, kButtonDown, "OKAY", FontsType::BOLD);
    growIn(*body, stageRect().center());
}

void AreaUnlocked::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().middleBg, kWidth);
    addTitle("AREA UNLOCKED!", kTitleSize, kTitleDown);
    addLabel(*body, "Go To New Area", 0.095 * panel.height, panel.part(0.1, 0.28, 0.8, 0.38));
    okBtn = &addButton(ButtonsType::GREEN, kButtonHeight, kButtonDown, "OKAY");
}

void LockedLevel::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().middleBg, kWidth);
    addTitle("LOCKED", kTitleSize, kTitleDown);
    addLabel(*body, "You have to complete\nall previous levels\nto unlock this level.",
             kTextSize * panel.height, panel.part(0.1, 0.28, 0.8, 0.38));
    okBtn = &addButton(ButtonsType::GREEN, kButtonHeight, kButtonDown, "OKAY", FontsType::BOLD);
}

}  // namespace quintara
