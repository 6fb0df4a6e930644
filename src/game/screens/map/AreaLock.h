#pragma once

#include "game/consts/UnlockAreaType.h"
#include "game/items/MenuButtons.h"

namespace quintara {

/// The net, padlock and OPEN button across the way into a locked area. The net lets touches through.
class AreaLock : public Sprite {
public:
    explicit AreaLock(UnlockAreaType lockedArea) : area(lockedArea) {}

    const UnlockAreaType area;
    MenuButtons* openBtn = nullptr;

protected:
    void onAddedToStage() override;
};

}  // namespace quintara
