#pragma once

#include "engine/text/Typesetter.h"
#include "platform/Device.h"

namespace quintara {

/// Paints laid-out text with its glow and its shadow. All rectangles are whole pixels of the painted
/// text, counted from the corner of its box.
class Lettering {
public:
    /// `scale` is the pixels painted for one of the box, across and down; `effectScale` enlarges glow and
    /// shadow beyond that.
    Lettering(TextLayout layout, TextStyle style, Point scale, double effectScale);

    /// How far glow and shadow can reach from the letters, in pixels of the box.
    static double reach(const TextStyle& style, double effectScale);

    /// Holds all that is painted, with room to spare. Empty when there are no letters.
    Rect area() const;
    /// Any part of the picture. Parts that are painted apart join without a seam.
    Bitmap paint(const Rect& part) const;

private:
    struct Plane;

    Plane drawLetters(const Rect& part) const;
    Plane glowAround(const Plane& letters) const;
    Plane shadowOf(const Plane& letters, const Plane& glow) const;
    double emPixels() const;
    double margin() const;

    TextLayout layout_;
    TextStyle style_;
    Matrix toPixels_;
    double effectPixels_;  ///< Pixels painted for one of a glow's or a shadow's measures.
};

}  // namespace quintara
