#pragma once

#include "game/consts/OutType.h"
#include "game/screens/Dialog.h"

namespace quintara {

class TimerIcon;

/// The offer of more moves or seconds for gems. It dispatches `completed` when it is declined: by its
/// close button, or by letting its countdown run out.
class ContinuePlaying : public Dialog {
public:
    static constexpr int kExtraMoves = 5;
    static constexpr int kExtraSeconds = 15;

    explicit ContinuePlaying(OutType type) : type_(type) {}

    MenuButtons* closeBtn = nullptr;
    MenuButtons* buyBtn = nullptr;
    int price = 0;  ///< In gems, as it was when the offer opened.

    /// These stop the countdown and its pie, and let them go on. `start` does nothing while they run.
    void pause();
    void start();

protected:
    void onAddedToStage() override;

private:
    void addCountdown();
    void countDownIn(double seconds);

    OutType type_;
    TimerIcon* icon_ = nullptr;
    TextField* timerText_ = nullptr;
    Handle nextStep_;
};

}  // namespace quintara
