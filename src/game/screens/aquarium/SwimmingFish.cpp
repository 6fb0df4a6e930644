/*
 * Sends a fish in from a random side and keeps it swimming between two turning points. Each leg is
 * one linear tween; its end calls turnBack(), which swaps the points, and the next leg starts from
 * the callback given to rotateFish().
 */
#include "game/screens/aquarium/SwimmingFish.h"

#include "game/tools/Services.h"
#include "platform/Random.h"

namespace quintara {
namespace {

// Fractions of the stage's height; y grows downward.
constexpr double kFishHeight = 0.075;
constexpr double kEntryRange = 0.7;
constexpr double kTopBandEnd = 2 * kFishHeight;
constexpr double kBottomBandStart = 1 - 3 * kFishHeight;

struct Drift {
    double least;
    double range;
};
constexpr Drift kDownward{0.07, 0.15};
constexpr Drift kUpward{-0.15, 0.07};
constexpr Drift kLevel{-0.07, 0.15};

constexpr double kShortestLegSeconds = 5;
constexpr double kLongestLegSeconds = 10;

double randomPixels(Drift drift, double stageHeight) {
    return std::trunc(std::trunc(chance().next() * drift.range * stageHeight) + drift.least * stageHeight);
}

}  // namespace

void SwimmingFish::onAddedToStage() {
    SelkFish::onAddedToStage();
    scaleToHeight(kFishHeight * stageHeight());

    // Measured after scaling, since both turning points and the start outside the stage are built
    // from it.
    const double length = width();
    toX_ = std::trunc(stageWidth() - 1.5 * length);
    fromX_ = std::trunc(length);
    if (chance().index(2) == 0) {
        x = -1.5 * length;
        showRight();
    } else {
        x = stageWidth() + length;
        showLeft();
        std::swap(toX_, fromX_);
    }
    y = std::trunc(chance().next() * kEntryRange * stageHeight()) + height();
    moveTime_ = chance().between(kShortestLegSeconds, kLongestLegSeconds);

    Tween& entrance = swimLeg(randomPixels(kLevel, stageHeight()));
    entrance.delay(static_cast<double>(chance().index(2)));
}

Tween& SwimmingFish::swimLeg(double moveY) {
    return tweens().to(*this, moveTime_, {.x = toX_, .y = y + moveY}).ease(Ease::Linear).onComplete([this] {
        turnBack();
    });
}

void SwimmingFish::turnBack() {
    std::swap(toX_, fromX_);
    rotateFish([this] { swimLeg(drift()); });
}

double SwimmingFish::drift() const {
    const double down = y / stageHeight();
    // The bands end at 0.15 and start at 0.775: a fish at 0.1 is sent down, one at 0.8 up, and one
    // between them may go either way.
    const Drift band = down < kTopBandEnd ? kDownward : down > kBottomBandStart ? kUpward : kLevel;
    return randomPixels(band, stageHeight());
}

}  // namespace quintara
