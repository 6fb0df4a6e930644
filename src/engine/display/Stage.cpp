/*
 * Drives the display tree from outside: `advance` runs one frame, `touch` and `wheel` bring input.
 * A touch is tested against the tree only when it begins; the chain recorded then gets its later
 * phases too, wherever the finger goes. Disposed objects are held until the frame's last step,
 * after its callbacks have run.
 */
#include "engine/display/Stage.h"

#include "engine/controls/ScrollContainer.h"
#include "engine/text/Fonts.h"

namespace quintara {

Stage::Stage(const Platform& platform)
    : size_{0, 0, static_cast<double>(platform.device.screenWidth()),
            static_cast<double>(platform.device.screenHeight())},
      fonts_(std::make_unique<Fonts>()),
      loader_(platform) {
    // Must come before the layers are added, as `insert` enters a child only when `stage_` is set.
    stage_ = this;
    engineLayer_ = &add<Sprite>();
    nativeLayer_ = &add<Sprite>();
}

// `children_` belongs to the base class and would otherwise outlive the stage's own members.
Stage::~Stage() {
    // Before the tweens, the loader and the fonts, which the objects may refer to.
    children_.clear();
    disposed_.clear();
}

void Stage::advance(double seconds) {
    loader_.deliver();
    tweens_.advance(seconds);
    if (running_) enterFrame.emit(seconds);
    disposed_.clear();
}

void Stage::touch(TouchPhase phase, Point position) {
    if (phase == TouchPhase::Began) {
        if (!touchChain_.empty()) return;  // There is one touch at a time.
        DisplayObject* hit = hitTest(position);
        // A touch that hits nothing still goes to the stage itself.
        for (DisplayObject* object = hit ? hit : this; object; object = object->parent()) {
            touchChain_.emplace_back(object);
        }
        lastTouch_ = position;
    }
    bubble(phase, position);
    // Updated after bubbling, so that the event carries the previous position beside the new one.
    lastTouch_ = position;
    if (phase == TouchPhase::Ended) touchChain_.clear();
}

void Stage::wheel(Point position, double notches) {
    if (!touchChain_.empty()) return;
    for (DisplayObject* object = hitTest(position); object; object = object->parent()) {
        if (auto* list = dynamic_cast<ScrollContainer*>(object)) return list->wheel(notches);
    }
}

void Stage::bubble(TouchPhase phase, Point position) {
    TouchEvent event{phase, nullptr, position, lastTouch_};
    for (DisplayObject* object : touchChain_) {
        // The link is null once its object is disposed; the first one still alive then becomes the
        // target.
        if (!object) continue;
        if (!event.target) event.target = object;
        object->touched.emit(event);
    }
}

}  // namespace quintara
