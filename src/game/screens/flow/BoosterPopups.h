#pragma once

// The two speech bubbles that a Booster opens above itself. The bubble is the first child of each.

#include "engine/display/Sprite.h"
#include "game/consts/BoosterType.h"

namespace quintara {

class MenuButtons;

/// What a booster does and what it costs, with a buy button and a cross.
class BuyBooster : public Sprite {
public:
    explicit BuyBooster(BoosterType type) : type_(type) {}

    MenuButtons* buyBtn = nullptr;
    MenuButtons* closeBtn = nullptr;
    int price = 0;  ///< In gems, and lower on the pre-level panel than in play.

protected:
    void onAddedToStage() override;

private:
    BoosterType type_;
};

/// The hint over a locked booster.
class KeepPlaying : public Sprite {
protected:
    void onAddedToStage() override;
};

}  // namespace quintara
