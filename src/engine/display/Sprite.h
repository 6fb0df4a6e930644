#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace quintara {

/// A display object that holds others. Later children are drawn over earlier ones and take touches first.
class Sprite : public DisplayObject {
public:
    /// In the sprite's own coordinates. Cuts off pictures, touches and bounds alike.
    std::optional<Rect> clipRect;
    /// The children show only where this, laid at the sprite's origin, is filled.
    std::optional<RenderTexture> mask;

    /// Makes a child and puts it on top. On the stage it is built by the time this returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& added = *child;
        insert(std::move(child), children_.size());
        return added;
    }

    /// Moves a child of this sprite, or of another, to the top of this one or to an index (0 is the
    /// bottom). It keeps its own coordinates, its tweens and its listeners.
    void moveToTop(DisplayObject& child) { moveTo(child, children_.size()); }
    void moveTo(DisplayObject& child, std::size_t index);

    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
    /// The index of a child of this sprite.
    std::size_t indexOf(const DisplayObject& child) const;
    DisplayObject* childNamed(std::string_view childName) const;
    void disposeChildren();

    /// Declares the content still: its bounds are measured once, so that layout, touches and the renderer
    /// can pass the sprite over without looking inside. Call it again after the content has changed.
    void flatten();
    const std::optional<Rect>& flattenedBounds() const { return flattenedBounds_; }

    Rect localBounds() const override;
    DisplayObject* hitTest(Point point) override;
    void accept(Painter& painter) const override;

private:
    friend class DisplayObject;
    friend class Stage;

    void insert(std::unique_ptr<DisplayObject> child, std::size_t index);
    std::unique_ptr<DisplayObject> release(DisplayObject& child);
    /// The children as they are now, for walking them while handlers add and dispose some.
    std::vector<DisplayObject*> snapshot() const;
    Rect measureChildren() const;
    void enterStage(Stage& stage) override;
    void leaveStage() override;

    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::optional<Rect> flattenedBounds_;
};

}  // namespace quintara
