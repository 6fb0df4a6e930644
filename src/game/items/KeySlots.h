#pragma once

#include <vector>

#include "engine/Display.h"

namespace quintara {

/// The rack of five keys, gold for those that the player holds. Its origin is its top left corner.
class KeySlots : public Sprite {
public:
    explicit KeySlots(double width) : width_(width) {}

    /// Draws the slots anew from the saved keys.
    void refresh();
    /// Where slot 0 to 4 is, in the coordinates of the rack's parent.
    Rect slotBounds(int index) const;

    /// Stands a chest, which has the same parent, under the placed rack, with a pointer from one to the
    /// other.
    void placeChest(DisplayObject& chest, double height) const;

protected:
    void onAddedToStage() override;

private:
    double width_;
    std::vector<Image*> slots_;
};

}  // namespace quintara
