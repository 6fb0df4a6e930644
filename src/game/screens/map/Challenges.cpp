/*
 * Lists the levels that have a challenge in a panel that slides up from below the stage.
 * Everything is built at its final place first, and the tweens then bring it in from outside. A
 * touch on the close button leads to slideAway, which emits `completed` once the panel is out of
 * sight.
 */
#include "game/screens/map/Challenges.h"

#include "game/consts/Prefs.h"
#include "game/items/ChallengeBar.h"
#include "game/rules/ChallengeRecords.h"

namespace quintara {
namespace {

constexpr double kSlideSeconds = 0.5;

}  // namespace

void Challenges::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().bigBg, 1);
    addTitle("CHALLENGES", 0.073);
    closeBtn = &addCloseButton(0.1);
    addBars();

    tweens().from(*dimLayer, kSlideSeconds, {.alpha = 0});
    tweens().from(*body, kSlideSeconds, {.y = stageHeight()});
    listening_ = touched.listen(*this, [this](const TouchEvent& event) {
        if (event.endedOn(closeBtn)) slideAway();
    });
}

void Challenges::addBars() {
    const Rect window = panel.part(0.025, 0.125, 0.95, 0.83);
    list = &body->add<ScrollContainer>(window.width, window.height);
    list->setPosition({window.x, window.y});

    // The window is 0.83 of the panel high, so about seven and a half bars show at once.
    const double height = panel.height / 9;
    double top = 0;
    for (const Xml& level : Prefs::levels()) {
        // Skipped before `top` grows, so a level without a challenge leaves no gap in the list.
        if (!ChallengeRecords::challengeOf(level)) continue;
        const auto bubble =
            level.getFlag("challengeDone") ? ChallengeBar::Bubble::Tick : ChallengeBar::Bubble::Lvl;
        auto& bar = list->content().add<ChallengeBar>(level, bubble, height);
        bar.flatten();
        bar.place({window.width / 2, top}, 0.5, 0);
        top += height;
    }
}

void Challenges::slideAway() {
    // Cancelled first, so that a second touch during the slide cannot start another one and emit
    // `completed` twice.
    listening_.cancel();
    tweens().to(*dimLayer, kSlideSeconds, {.alpha = 0});
    tweens().to(*body, kSlideSeconds, {.y = stageHeight()}).onComplete([this] { completed.emit(); });
}

}  // namespace quintara
