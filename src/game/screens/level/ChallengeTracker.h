#pragma once

#include "game/screens/level/Limit.h"

namespace quintara {

/// What a challenge can count during play.
enum class Feat {
    // For each fish of a resolved line or of its blast:
    FishInMove,
    ValueInMove,  ///< By its position value.
    OilInMove,
    SuperFishUsed,
    // When the piece has disappeared:
    FishGone,
    OilGone,
    CrabGone,
    JellyfishGone,
    SubmarineGone,

    SuperFishMade,
    ExoticCaught,
    CapturedFreed,
    GratingBuilt,
};

/// Counts toward the level's armed challenge, and shows its banner at the start and when it is met. The
/// challenges that depend on the outcome alone are judged outside the level screen.
class ChallengeTracker {
public:
    /// Builds the opening banner, hidden: now, since PLAY ends the level's being new.
    ChallengeTracker(Sprite& screen, int level, PlayState& state, const Limit& limit);

    void showOpeningBanner();
    void showChallengeComplete();

    /// Starts afresh the challenges that must be met with a single line.
    void beginMove() { challengeScore_ = 0; }
    void count(Feat feat, std::optional<AnimalType> colour = {}, int amount = 1);
    /// Nothing counts from here on.
    void stop() { stopped_ = true; }

private:
    Sprite& screen_;
    int level_;
    PlayState& state_;
    const Limit& limit_;
    Ref<Sprite> challengesContainer_;  ///< The opening banner.
    int playCount_ = 0;                ///< What has been counted in the whole play.
    int challengeScore_ = 0;           ///< What has been counted in this move, be it points or pieces.
    bool stopped_ = false;
};

}  // namespace quintara
