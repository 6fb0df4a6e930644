/*
 * Draws the rack of key slots and lights as many as the player holds, from the left. The slots
 * exist only once the rack is on the stage, which refresh() and slotBounds() rely on.
 */
#include "game/items/KeySlots.h"

#include "game/rules/Keys.h"
#include "game/screens/Look.h"

namespace quintara {

using Keys::kKeysPerChest;

void KeySlots::onAddedToStage() {
    constexpr double kPitch = 1.18;  // slot widths
    const Rect rack = addImageOfWidth(*this, textures().keysBg, width_).bounds();
    for (int i = 0; i < kKeysPerChest; ++i) {
        auto& slot = addImageOfHeight(*this, textures().keyIcon, 0.41 * rack.height);
        // Counts from the rack's centre: five slots give -2 to 2.
        const double fromMiddle = i - (kKeysPerChest - 1) / 2.0;
        slot.centerOn(rack.center() + Point{fromMiddle * kPitch * slot.width(), 0});
        slots_.push_back(&slot);
    }
    refresh();
}

void KeySlots::refresh() {
    for (int i = 0; i < kKeysPerChest; ++i) {
        slots_[i]->texture = i < Keys::held() ? textures().keyIcon : textures().iconKeyGoldDeactive;
    }
}

Rect KeySlots::slotBounds(int index) const {
    // Given in the parent's coordinates.
    return matrix().apply(slots_.at(index)->bounds());
}

void KeySlots::placeChest(DisplayObject& chest, double height) const {
    chest.scaleToHeight(height);
    chest.place(bounds().at(0.5, 1), 0.5, 0);
    // Joins the parent, not the rack, and each call adds another pointer.
    auto& pointer = addImageOfWidth(*parent(), textures().selkPanelBottomBtn, 0.2 * chest.width());
    pointer.place(chest.bounds().at(0.5, 0), 0.5, 0);
}

}  // namespace quintara
