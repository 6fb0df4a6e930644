#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

/// Celebrates one aquarium cup and offers to share it. It has nothing to do with the levels' challenges.
class CongratulationChallenge : public Dialog {
public:
    explicit CongratulationChallenge(std::string cupName) : type(std::move(cupName)) {}

    const std::string type;  ///< One of CongChallengeType.
    MenuButtons* shareBtn = nullptr;
    MenuButtons* closeBtn = nullptr;

protected:
    void onAddedToStage() override;
};

}  // namespace quintara
