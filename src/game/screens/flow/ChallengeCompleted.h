#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

class ChallengeBar;
class KeySlots;

/// The key award, over the result of the win that did the level's challenge. Its keys fly one by one into
/// their slots, a fifth key opens the chest, and the next open challenge slides in. Only then is the
/// document saved and OKAY alive.
class ChallengeCompleted : public Dialog {
public:
    MenuButtons* okBtn = nullptr;

    /// Goes on with whatever is due: the chest, a key or the end. Called when the chest's Rewards has closed.
    void continueKeys();

protected:
    void onAddedToStage() override;

private:
    void addKeysAndChest();
    void addGoldKey();
    void openChest();
    void removeChallengeAndNew();

    int currentLevel_ = 0;
    ChallengeBar* bar_ = nullptr;
    KeySlots* slots_ = nullptr;
    MovieClip* chest_ = nullptr;
};

}  // namespace quintara
