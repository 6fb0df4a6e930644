#pragma once

#include "game/screens/aquarium/SelkFish.h"

namespace quintara {

/// A fish that enters from one side of the stage and then swims to and fro for good, in legs of equal
/// duration, drifting a little up or down on each.
class SwimmingFish : public SelkFish {
public:
    using SelkFish::SelkFish;

protected:
    void onAddedToStage() override;

private:
    Tween& swimLeg(double moveY);
    void turnBack();
    /// The next leg's change of height in pixels, which leads away from the surface and the bottom.
    double drift() const;

    double toX_ = 0;       ///< The turning point ahead.
    double fromX_ = 0;     ///< The one behind.
    double moveTime_ = 0;  ///< Seconds for every leg.
};

}  // namespace quintara
