#pragma once

#include <array>

#include "game/screens/Dialog.h"

namespace quintara {

/// What the panels before and after a play share: the tall panel, and the row of three stars.
class LevelPanel : public Dialog {
protected:
    using Stars = std::array<Image*, 3>;

    /// Opens the panel with its middle at `middle` of the stage's height, leaving a band free above and
    /// below it.
    void openLevelPanel(double middle = 0.5);

    /// Adds three empty stars and answers the filled ones over them, which are hidden and have their pivots
    /// in the middle. The middle star is `height` of the panel's height, with its centre `down` from the top.
    Stars addStarRow(double height, double down);
};

}  // namespace quintara
