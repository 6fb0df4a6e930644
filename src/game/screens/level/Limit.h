#pragma once

#include <optional>

#include "engine/tween/Timer.h"
#include "game/screens/level/Hud.h"
#include "game/screens/level/LevelFile.h"
#include "game/screens/level/PlayState.h"

namespace quintara {

/// Counts the moves or the seconds of a play down on the limit panel, and warns when they run short.
class Limit {
public:
    Limit(Sprite& screen, const Hud& hud, const LevelFile& file, PlayState& state);

    /// A moment after the last move or the last second. Whether that loses the level is not decided here.
    Signal<> ranOut;

    /// Counts a resolved line.
    void changeMoves();
    /// The moves or the seconds that are left, and a change of them.
    int left() const;
    void add(int amount);

    /// Boosters and continues lower these. A time level counts no moves.
    std::optional<int> movesUsed() const;
    int secondsUsed() const;

    /// The clock runs while none of these holds it. Once let go, it has a full second to its next tick.
    enum class Hold { NotBegun, Paused, Ended };
    void hold(Hold reason, bool held);
    void refreshTime();

    /// The top left corner of the count, on the stage.
    Point countCorner() const { return count_.position(); }

private:
    void onTimerTick();
    void warn(const Texture& picture, const char* sound);
    void runOutAfter(double seconds);

    Sprite& screen_;
    const LevelFile& file_;
    PlayState& state_;
    TextField& count_;
    Timer timer_;
    std::array<bool, 3> held_{true, false, false};  ///< By Hold.
};

}  // namespace quintara
