#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

/// Any short message, not only the one it is named after. It bounces in, stays, fades, and dispatches
/// `completed` 2.3 s after it was added.
class CommingSoon : public Dialog {
public:
    static constexpr const char* kDefaultMessage = "COMING SOON!";

    explicit CommingSoon(std::string message = kDefaultMessage) : message_(std::move(message)) {}

protected:
    void onAddedToStage() override;

private:
    void fadeOutLater();

    std::string message_;
};

}  // namespace quintara
