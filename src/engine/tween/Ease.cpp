#include "engine/tween/Ease.h"

namespace quintara {
namespace {

/// A fall to 1 and three rebounds, each a quarter as high as the one before: four pieces of one parabola.
double bounce(double t) {
    const double time = t * 2.75;
    const auto arc = [time](double top, double height) { return 1 - height + (time - top) * (time - top); };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5, 1.0 / 4);
    if (time < 2.5) return arc(2.25, 1.0 / 16);
    return arc(2.625, 1.0 / 64);
}

}  // namespace

double eased(Ease ease, double t) {
    constexpr double kTenPercentOvershoot = 1.70158;
    const double rest = 1 - t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::QuadOut: return 1 - rest * rest;
    case Ease::BounceOut: return bounce(t);
    case Ease::BackOut: return 1 - rest * rest * ((kTenPercentOvershoot + 1) * rest - kTenPercentOvershoot);
    }
    return t;
}

}  // namespace quintara
