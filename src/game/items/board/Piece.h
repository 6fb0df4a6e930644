#pragma once

#include <string>

#include "engine/Display.h"

namespace quintara {

/// Anything that stands in a cell of the board. It shows itself and plays its own animations, and decides
/// nothing. It is a square of the cell's size, for layout and for touches, whatever reaches beyond that.
class Piece : public Sprite {
public:
    explicit Piece(double size) : size_(size) {}

    /// The column and the row of its cell; the board keeps them true.
    int posX = 0;
    int posY = 0;

    /// Darkens the piece while it lies in the path of a blast, and ends that.
    void selected();
    void deselected() { cover_.dispose(); }

    Rect localBounds() const override { return {0, 0, size_, size_}; }
    DisplayObject* hitTest(Point point) override { return DisplayObject::hitTest(point); }

protected:
    /// These replace the piece's look, which lies beneath its badges. `scale` enlarges about the middle.
    void showPicture(const Texture& picture, double scale = 1);
    MovieClip& showLoop(const Frames& frames, double framesPerSecond);
    /// Puts a child beneath the look, `scale` times as large as the piece and centred on it.
    void putBehind(DisplayObject& child, double scale);

    /// The small plate at the bottom left on which a booster writes. Its parent is the plate.
    TextField& addBoosterBadge(const std::string& text);

    double size() const { return size_; }

    Ref<Image> look;

private:
    void replaceLook(Image& image, double scale);

    double size_;
    Ref<Quad> cover_;
};

/// A piece that play can take off the board.
class RemovablePiece : public Piece {
public:
    using Piece::Piece;

    /// Plays the piece's sound and its last clip, and dispatches `completed` when that ends. Told again
    /// meanwhile, it only sounds again.
    void basicDisappear();
    bool isDisappearing() const { return noIdle_; }

protected:
    struct Disappearance {
        const Frames& frames;
        double framesPerSecond = 24;
        const char* sound = "dead_all";  ///< Null for none.
        bool spills = true;              ///< The clip reaches beyond the cell.
    };

    virtual Disappearance disappearance() const = 0;

private:
    bool noIdle_ = false;  ///< It has begun to disappear.
};

}  // namespace quintara
