#pragma once

#include <map>

#include "engine/Display.h"
#include "game/screens/aquarium/TankItems.h"

namespace quintara {

class Tank;

/// The Fish, Beauty and Comfort tubes along the aquarium's bottom edge. They start empty and transparent,
/// and never take taps.
class Meters : public Sprite {
public:
    /// Fills each tube by what the tank holds of its kind.
    void drawBars(const Tank& tank);
    /// The part of a kind's bar that shows, from 0 to 1.
    double fraction(ItemKind kind) const;

protected:
    void onAddedToStage() override;

private:
    /// Answers what the tube covers.
    Rect addTube(double left, ItemKind kind, const char* label, const Texture& icon, const Texture& bar);

    std::map<ItemKind, Sprite*> fills_;  ///< Each holds its whole bar, and clips it.
};

}  // namespace quintara
