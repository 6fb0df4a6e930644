#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Painter.h"
#include "engine/display/Texture.h"

namespace quintara {

/// Shows a texture, at its size in pixels until it is scaled.
class Image : public DisplayObject {
public:
    explicit Image(Texture picture) : texture(std::move(picture)) {}

    Texture texture;

    Rect localBounds() const override { return {0, 0, texture.width, texture.height}; }
    void accept(Painter& painter) const override { painter.paint(*this); }
};

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color fill) : color(fill), size_{0, 0, width, height} {}

    Color color;

    Rect localBounds() const override { return size_; }
    void accept(Painter& painter) const override { painter.paint(*this); }

private:
    Rect size_;
};

}  // namespace quintara
