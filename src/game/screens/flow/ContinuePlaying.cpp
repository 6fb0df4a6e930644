/*
 * Offers more moves or more time for gems while a countdown runs. `completed` goes out when the
 * touch on the cross ends or the count reaches zero; the buy button gets no listener here. pause()
 * and start() stop and resume the icon and the count together.
 */
#include "game/screens/flow/ContinuePlaying.h"

#include "game/consts/Prefs.h"
#include "game/items/TimerIcon.h"

namespace quintara {
namespace {

constexpr int kCountdown = 15;
constexpr double kSlideSeconds = 0.5;
constexpr double kStepSeconds = 1;

struct Offer {
    const char* heading;
    const char* priceOption;
    ButtonsType button;
    const char* caption;  ///< The price follows; the blanks leave room for the gem.
};

constexpr Offer kMovesOffer = {"You are out of moves!", "add_moves_end_game",
                               ButtonsType::BUY_BTN_OUT_GAME_MOVES, "BUY 5 MOVES FOR      "};
constexpr Offer kTimeOffer = {"You are out of time!", "add_time_end_game", ButtonsType::BUY_BTN_OUT_GAME_TIME,
                              "BUY 15 SECONDS FOR      "};

}  // namespace

void ContinuePlaying::onAddedToStage() {
    const Offer& offer = type_ == OutType::MOVES ? kMovesOffer : kTimeOffer;
    price = Prefs::option(offer.priceOption);

    playSFX("open_windows");
    openPanel(textures().middleMessageWin, 0.9);
    closeBtn = &addCloseButton();
    addTitle(offer.heading, 0.16);
    addMessage("Continue playing?", 0.275);
    addCountdown();
    buyBtn = &addButton(offer.button, 0.8);
    buyBtn->addCaptionWithIcon(offer.caption + std::to_string(price), 0.35, kOrangeButtonText,
                               textures().rubin);

    slideIn(*body, kSlideSeconds);
    // The first step also waits for the slide, so 15 stays for 1.5 seconds and zero comes 15.5
    // seconds after opening if nothing pauses it.
    countDownIn(kSlideSeconds + kStepSeconds);
    closeBtn->touched.listen(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) completed.emit();
    });
}

void ContinuePlaying::addCountdown() {
    icon_ = &body->add<TimerIcon>();
    icon_->scaleToHeight(0.33 * panel.height);
    icon_->centerOn(panel.at(0.5, 0.52));
    const Rect pie = icon_->bounds();
    timerText_ = &Utils::generateTextField(*body, std::to_string(kCountdown), 0.3 * pie.height, kTitleText,
                                           pie, FontsType::BOLD);
}

void ContinuePlaying::countDownIn(double seconds) {
    nextStep_ = tweens().after(*this, seconds, [this] {
        // The text field itself holds the count, so it survives a pause. At 0 no further step is
        // planned.
        timerText_->setNumber(timerText_->number() - 1);
        if (timerText_->number() > 0) {
            countDownIn(kStepSeconds);
        } else {
            completed.emit();
        }
    });
}

void ContinuePlaying::pause() {
    icon_->pause();
    // The part of a second already gone is lost: start() waits a full one again.
    nextStep_.cancel();
}

void ContinuePlaying::start() {
    // Without this check a second chain of steps would run beside the first and count twice as
    // fast.
    if (nextStep_.isActive()) return;
    icon_->start();
    countDownIn(kStepSeconds);
}

}  // namespace quintara
