#pragma once

#include <optional>
#include <string>

#include "engine/display/DisplayObject.h"

namespace quintara {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// A halo around the letters. Sizes are pixels of the field; a great strength makes it an outline.
struct Glow {
    Color color = 0;
    double alpha = 1;
    double blur = 6;
    double strength = 2;

    bool operator==(const Glow&) const = default;
};

/// A copy of the letters and their glow, behind them and set off by `distance` pixels of the field.
struct DropShadow {
    Color color = 0;
    double distance = 4;
    double angle = 90;  ///< Degrees; 90 is straight down.
    double alpha = 1;
    double blurX = 0;
    double blurY = 0;
    double strength = 1;

    bool operator==(const DropShadow&) const = default;
};

struct TextStyle {
    std::string fontName;  ///< A face of the stage's Fonts.
    double size = 12;      ///< The em, in pixels.
    Color color = 0;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    std::optional<Glow> glow;
    std::optional<DropShadow> shadow;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text in a box, wrapped at blanks. Text that would not fit the box is drawn smaller, never cut.
/// Its bounds are the box. Nothing is laid out or rasterised until it is measured or drawn.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string content, TextStyle look)
        : text(std::move(content)), style(std::move(look)), boxWidth(width), boxHeight(height) {}

    std::string text;
    TextStyle style;
    double boxWidth;
    double boxHeight;

    /// The text read as a whole number, for counters that live in their field; 0 when it is none.
    int number() const;
    void setNumber(int value) { text = std::to_string(value); }

    /// The widest line and the height of all lines, at the style's full size, wrapped at the box's width.
    double textWidth() const;
    double textHeight() const;
    /// Makes the box as high as the text.
    void fitHeightToText() { boxHeight = textHeight(); }

    Rect localBounds() const override { return {0, 0, boxWidth, boxHeight}; }
    void accept(Painter& painter) const override;
};

}  // namespace quintara
