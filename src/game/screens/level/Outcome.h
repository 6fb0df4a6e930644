#pragma once

#include "engine/display/Sprite.h"
#include "game/screens/level/PlayState.h"

namespace quintara {

/// Reports how a play ends, through the screen's `completed`. All three endings pass through here, so that
/// only the first is reported, until a bought continue takes a loss by moves or time back.
class Outcome {
public:
    Outcome(Sprite& screen, PlayState& state) : screen_(screen), state_(state) {}

    void win() { report(state_.successComplete); }
    /// Out of moves or time. It gives way to the loss to the jellyfish, for which there is no continue.
    void runOut();
    /// Shows the loss to the jellyfish, and reports it when the picture has faded.
    void showOhNo();

    bool isLost() const { return eaten_ || state_.gameTimeOver; }

private:
    void report(bool& ending);

    Sprite& screen_;
    PlayState& state_;
    bool eaten_ = false;
};

}  // namespace quintara
