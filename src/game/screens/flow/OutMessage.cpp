/*
 * Runs the banner as one chain: the body grows in, holds, fades out and then emits `completed`,
 * while the dim layer fades in beside it.
 */
#include "game/screens/flow/OutMessage.h"

namespace quintara {
namespace {

constexpr double kDimSeconds = 0.5;
constexpr double kHoldSeconds = 1;
constexpr double kFadeSeconds = 0.3;

}  // namespace

void OutMessage::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().miniMessageWin, 0.95);
    tweens().from(*dimLayer, kDimSeconds, {.alpha = 0});

    auto& shark = addLoopingClip(*body, textures().lvlFailShark);
    shark.scaleToHeight(0.66 * panel.height);
    shark.centerOn(panel.at(0.21, 0.46));
    addHeadline(*body, type == OutType::MOVES ? "YOU ARE OUT\nOF MOVES!" : "YOU ARE OUT\nOF TIME!",
                titleSize(), panel.part(0.37, 0.15, 0.56, 0.65));

    growIn(*body, stageRect().center()).onComplete([this] {
        // The hold is the delay of the fade, so `completed` comes 1.3 s after the body has grown.
        tweens().to(*body, kFadeSeconds, {.alpha = 0}).delay(kHoldSeconds).onComplete([this] {
            completed.emit();
        });
    });
}

}  // namespace quintara
