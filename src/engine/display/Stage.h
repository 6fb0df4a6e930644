#pragma once

#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/io/Loader.h"
#include "engine/tween/Tweens.h"

namespace quintara {

class Fonts;

/// The root of the display tree, as large as the screen. It runs the frame, routes the touch, and holds
/// what every object on it shares: the tweens, the loader and the fonts.
class Stage final : public Sprite {
public:
    explicit Stage(const Platform& platform);
    /// Frees everything without disposing it: no `onRemovedFromStage` runs, as when the process is killed.
    ~Stage() override;

    /// The game's screens, and above them the layer of the splash.
    Sprite& engineLayer() { return *engineLayer_; }
    Sprite& nativeLayer() { return *nativeLayer_; }

    Tweens& tweens() { return tweens_; }
    Loader& loader() { return loader_; }
    Fonts& fonts() const { return *fonts_; }

    /// Every frame while the stage runs, with the frame's length in seconds.
    Signal<double> enterFrame;
    /// The device's back key. While anyone listens, the platform's own action for it is left out.
    Signal<> backKey;

    /// One frame: answers of loads, then tweens and delayed calls, then clips and `enterFrame`.
    void advance(double seconds);
    /// While it is stopped, clips and `enterFrame` stand still. The tweens have a pause of their own.
    void stop() { running_ = false; }
    void start() { running_ = true; }

    void touch(TouchPhase phase, Point position);
    /// Scrolls the list under `position`, if there is one.
    void wheel(Point position, double notches);

    Rect localBounds() const override { return size_; }

private:
    friend class DisplayObject;

    void freeAtEndOfFrame(std::unique_ptr<DisplayObject> object) { disposed_.push_back(std::move(object)); }
    void bubble(TouchPhase phase, Point position);

    Rect size_;
    std::unique_ptr<Fonts> fonts_;
    Tweens tweens_;
    Loader loader_;
    Sprite* engineLayer_;
    Sprite* nativeLayer_;
    bool running_ = true;
    std::vector<std::unique_ptr<DisplayObject>> disposed_;
    /// What the touch under way began on, then its ancestors; empty between touches.
    std::vector<Ref<DisplayObject>> touchChain_;
    Point lastTouch_;
};

}  // namespace quintara
