#pragma once

// The small popups that say one thing and have one button.

#include "game/screens/Dialog.h"

namespace quintara {

/// Shown over whatever asked for more gems than the player has.
class OutOfGems : public Dialog {
public:
    MenuButtons* closeBtn = nullptr;

protected:
    void onAddedToStage() override;
};

/// Follows a paid refill of the energy.
class Energized : public Dialog {
public:
    MenuButtons* playBtn = nullptr;  ///< It only closes the notice.

protected:
    void onAddedToStage() override;
};

/// Announces the twenty gems of the chest or of an aquarium cup. Whoever opens it pays them.
class Rewards : public Dialog {
public:
    MenuButtons* okBtn = nullptr;

protected:
    void onAddedToStage() override;
};

/// Follows the purchase of an area.
class AreaUnlocked : public Dialog {
public:
    MenuButtons* okBtn = nullptr;

protected:
    void onAddedToStage() override;
};

/// Answers a tap on a level that is still closed.
class LockedLevel : public Dialog {
public:
    MenuButtons* okBtn = nullptr;

protected:
    void onAddedToStage() override;
};

}  // namespace quintara
