/*
 * Works out where a display object lies and takes it out of the tree. The matrices are computed on
 * each call from position, scale, rotation and pivot, so the setters only change those fields and
 * nothing has to be refreshed. Disposal ends the object's life through `leaveStage`, then takes it
 * from its parent and leaves its memory to the stage.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Stage.h"

namespace quintara {

bool TouchEvent::isOn(const DisplayObject* object) const {
    return object && target->isWithin(*object);
}

void DisplayObject::setPosition(Point position) {
    x = position.x;
    y = position.y;
}

void DisplayObject::setWidth(double width) {
    // An own width of 50 set to 100 while scaleX is -1 gives -2: the size changes, the mirroring
    // stays. An empty object would divide by zero.
    if (const double own = localBounds().width; own > 0) scaleX = std::copysign(width / own, scaleX);
}

void DisplayObject::setHeight(double height) {
    if (const double own = localBounds().height; own > 0) scaleY = std::copysign(height / own, scaleY);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::scaleToWidth(double width) {
    setWidth(width);
    scaleY = std::copysign(scaleX, scaleY);
}

void DisplayObject::scaleToHeight(double height) {
    setHeight(height);
    scaleX = std::copysign(scaleY, scaleX);
}

void DisplayObject::place(Point point, double across, double down) {
    setPosition(position() + point - bounds().at(across, down));
}

Matrix DisplayObject::matrix() const {
    Matrix m{scaleX, 0, 0, scaleY};
    if (rotation != 0) {
        const double cosine = std::cos(rotation);
        const double sine = std::sin(rotation);
        m = {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY};
    }
    // At this point `m` has no offset yet. With scale 2, pivot (10, 0) and x 100 the origin is 80,
    // so the pivot lands on 80 + 20 = 100.
    const Point origin = position() - m.apply(pivot);
    m.tx = origin.x;
    m.ty = origin.y;
    return m;
}

Matrix DisplayObject::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return visible && touchable && localBounds().contains(point) ? this : nullptr;
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Tweens& DisplayObject::tweens() const {
    return stage_->tweens();
}

Rect DisplayObject::stageRect() const {
    return stage_->localBounds();
}

void DisplayObject::dispose() {
    if (disposing_) return;
    leaveStage();
    if (!parent_) return;
    auto self = parent_->release(*this);
    // Without a stage, `self` frees the object as this returns.
    if (stage_) stage_->freeAtEndOfFrame(std::move(self));
}

void DisplayObject::enterStage(Stage& stage) {
    stage_ = &stage;
    onAddedToStage();
}

void DisplayObject::leaveStage() {
    // Set before the handler runs, so that a `dispose` from inside it returns at once. The life
    // ends after the handler, which still finds the object alive.
    disposing_ = true;
    if (stage_) onRemovedFromStage();
    endLife();
}

}  // namespace quintara
