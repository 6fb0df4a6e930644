/*
 * Shows a message that leaves by itself: the panel grows in, its completion starts fadeOutLater,
 * and the end of the body's fade emits `completed`.
 */
#include "game/screens/overlays/CommingSoon.h"

namespace quintara {
namespace {

constexpr double kDimSeconds = 0.5;
constexpr double kHoldSeconds = 1.5;
constexpr double kFadeSeconds = 0.3;

}  // namespace

void CommingSoon::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().miniMessageWin, 0.95, 0.4);
    tweens().from(*dimLayer, kDimSeconds, {.alpha = 0});

    // The default message is short and gets larger letters: on a panel 400 high it is 60, any
    // other text 50.
    const double size = std::floor((message_ == kDefaultMessage ? 0.15 : 0.125) * panel.height);
    auto& text = Utils::generateTextField(*body, message_, size, kTitleText, panel.part(0.1, 0, 0.8, 1));
    text.style.shadow = {.color = 0x196EBF, .distance = 5, .blurX = 3, .blurY = 3, .strength = 2};

    growIn(*body, stageRect().center()).onComplete([this] { fadeOutLater(); });
}

void CommingSoon::fadeOutLater() {
    // Both fades share one delay and one length, so the dimming ends together with the panel.
    tweens().to(*dimLayer, kFadeSeconds, {.alpha = 0}).delay(kHoldSeconds);
    tweens().to(*body, kFadeSeconds, {.alpha = 0}).delay(kHoldSeconds).onComplete([this] {
        completed.emit();
    });
}

}  // namespace quintara
