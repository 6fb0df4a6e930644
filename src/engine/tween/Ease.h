#pragma once

namespace quintara {

/// How a tween's progress follows its time.
enum class Ease { Linear, QuadOut, BounceOut, BackOut };

/// The progress at time `t` of 0 to 1: 0 at the start and 1 at the end; `BackOut` overshoots between.
double eased(Ease ease, double t);

}  // namespace quintara
