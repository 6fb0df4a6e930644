/*
 * Keeps the ordered list of owned children and carries bounds, touches and stage changes down to
 * them. Children come in through `insert` and go out through `release`, which keep `parent_` in
 * step with the list. Entering the stage builds the children before the sprite itself, while
 * leaving runs the sprite's handler before theirs. Walks that run handlers go over a snapshot,
 * since those may change the list.
 */
#include "engine/display/Sprite.h"

#include <algorithm>

#include "engine/display/Painter.h"

namespace quintara {

void Sprite::moveTo(DisplayObject& child, std::size_t index) {
    if (!child.isAlive()) return;
    auto moved = child.parent_->release(child);
    // The index is capped after the release, which may have shortened this very list: `moveToTop`
    // among 3 children passes 3, and 2 is then the end.
    insert(std::move(moved), std::min(index, children_.size()));
}

std::size_t Sprite::indexOf(const DisplayObject& child) const {
    const auto isChild = [&](const auto& other) { return other.get() == &child; };
    // Gives the number of children when `child` is not among them.
    return std::find_if(children_.begin(), children_.end(), isChild) - children_.begin();
}

DisplayObject* Sprite::childNamed(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

void Sprite::disposeChildren() {
    for (DisplayObject* child : snapshot()) child->dispose();
}

void Sprite::flatten() {
    // Measured without `clipRect`, which `localBounds` applies afterwards, so the clip can still
    // change on a flattened sprite.
    flattenedBounds_ = measureChildren();
}

Rect Sprite::localBounds() const {
    const Rect content = flattenedBounds_ ? *flattenedBounds_ : measureChildren();
    return clipRect ? clipRect->intersected(content) : content;
}

DisplayObject* Sprite::hitTest(Point point) {
    if (!visible || !touchable) return nullptr;
    if (clipRect && !clipRect->contains(point)) return nullptr;
    if (flattenedBounds_ && !flattenedBounds_->contains(point)) return nullptr;
    // From the last child back, as later ones lie on top. The inverted matrix takes the point into
    // the child's own coordinates.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.visible || !child.touchable) continue;
        if (DisplayObject* hit = child.hitTest(child.matrix().inverted().apply(point))) return hit;
    }
    return nullptr;
}

void Sprite::accept(Painter& painter) const {
    painter.paint(*this);
}

void Sprite::insert(std::unique_ptr<DisplayObject> child, std::size_t index) {
    DisplayObject& added = *child;
    added.parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    // A child moved from elsewhere on the stage already has `stage_` set and is not built a second
    // time.
    if (stage_ && !added.stage_) added.enterStage(*stage_);
    // A handler that has disposed its own screen may still add to it; nothing of that may live on.
    if (!isAlive() && !added.disposing_) added.leaveStage();
}

std::unique_ptr<DisplayObject> Sprite::release(DisplayObject& child) {
    // `child` must be in this list, as the iterator is dereferenced unchecked.
    const auto place = children_.begin() + static_cast<std::ptrdiff_t>(indexOf(child));
    auto released = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    return released;
}

std::vector<DisplayObject*> Sprite::snapshot() const {
    std::vector<DisplayObject*> all;
    all.reserve(children_.size());
    for (const auto& child : children_) all.push_back(child.get());
    return all;
}

Rect Sprite::measureChildren() const {
    std::optional<Rect> all;
    for (const auto& child : children_) {
        const Rect one = child->bounds();
        // Children without any extent are left out, so an empty one placed far off doesn't stretch
        // the bounds.
        if (one.width > 0 || one.height > 0) all = all ? all->united(one) : one;
    }
    return all.value_or(Rect());
}

void Sprite::enterStage(Stage& stage) {
    // Children given to it beforehand come first, so that its own build can measure them.
    stage_ = &stage;
    for (DisplayObject* child : snapshot()) {
        // A sibling's handler may have added to or moved this child already, in which case it has
        // its stage.
        if (!child->stage_) child->enterStage(stage);
    }
    DisplayObject::enterStage(stage);
}

void Sprite::leaveStage() {
    DisplayObject::leaveStage();
    for (DisplayObject* child : snapshot()) {
        // Skips children that a handler has disposed meanwhile. Their memory lasts until the end
        // of the frame, so the snapshot's pointers stay valid.
        if (!child->disposing_) child->leaveStage();
    }
}

}  // namespace quintara
