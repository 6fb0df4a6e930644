#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/core/Signal.h"
#include "engine/display/TouchEvent.h"

namespace quintara {

class Painter;
class Sprite;
class Stage;
class Tweens;

/// Anything in the display tree. Its parent owns it; it is made by `Sprite::add` and ended by `dispose`.
///
/// An object builds its content in `onAddedToStage`, not in its constructor, where it has no stage yet.
class DisplayObject : public Owner {
public:
    virtual ~DisplayObject() = default;

    /// Where the pivot lies in the parent. The object is scaled and rotated about its pivot.
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< Radians, clockwise.
    Point pivot;          ///< In the object's own coordinates.
    double alpha = 1;     ///< A transparent object still takes touches.
    bool visible = true;
    bool touchable = true;   ///< False lets touches through the object and all that is in it.
    bool greyscale = false;  ///< Draws it, and all that is in it, without colour.
    std::string name;

    /// Touches on this object or on anything in it.
    Signal<const TouchEvent&> touched;
    /// "Complete": the object has finished a job of its own.
    Signal<> completed;

    Point position() const { return {x, y}; }
    void setPosition(Point position);
    void setScale(double scale) { scaleX = scaleY = scale; }

    /// What it covers in its own coordinates, in its parent's, and on the stage. Hidden children count.
    virtual Rect localBounds() const = 0;
    Rect bounds() const { return matrix().apply(localBounds()); }
    Rect stageBounds() const { return stageMatrix().apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    /// These set a size by scaling, keep a mirrored object mirrored, and leave an empty one as it is.
    /// The first three stretch along the object's own axes, the last two keep its proportions.
    void setWidth(double width);
    void setHeight(double height);
    void setSize(double width, double height);
    void scaleToWidth(double width);
    void scaleToHeight(double height);

    /// Moves it so that the point at these fractions of its bounds lies on `point` of the parent.
    void place(Point point, double across, double down);
    void centerOn(Point point) { place(point, 0.5, 0.5); }
    /// Puts the pivot in the middle; `x` and `y` then tell where that middle is.
    void alignPivot() { pivot = localBounds().center(); }

    /// From its own coordinates to its parent's, and to the stage's.
    Matrix matrix() const;
    Matrix stageMatrix() const;
    Point localToStage(Point point) const { return stageMatrix().apply(point); }
    Point stageToLocal(Point point) const { return stageMatrix().inverted().apply(point); }

    /// The topmost visible and touchable object at a point of this one's own coordinates, or null.
    virtual DisplayObject* hitTest(Point point);

    /// Null for the stage, and for an object that was disposed or not yet added.
    Sprite* parent() const { return parent_; }
    /// Whether this is `ancestor` or lies inside it.
    bool isWithin(const DisplayObject& ancestor) const;

    /// These are there from `onAddedToStage` on, also after disposal.
    Stage& stage() const { return *stage_; }
    Tweens& tweens() const;
    Rect stageRect() const;
    double stageWidth() const { return stageRect().width; }
    double stageHeight() const { return stageRect().height; }

    /// Takes it off the stage for good, and cancels all that it and its descendants own. The memory is
    /// freed at the end of the frame, so a handler may dispose its own screen and go on. Safe to repeat.
    void dispose();

    virtual void accept(Painter& painter) const = 0;

protected:
    virtual void onAddedToStage() {}
    /// Runs at disposal, while the object and its children are still whole.
    virtual void onRemovedFromStage() {}

private:
    friend class Sprite;
    friend class Stage;

    virtual void enterStage(Stage& stage);
    virtual void leaveStage();

    Sprite* parent_ = nullptr;
    Stage* stage_ = nullptr;
    bool disposing_ = false;
};

}  // namespace quintara
