/*
 * Switches between four clips made from two sets of frames, each used plain and mirrored. The
 * clips exist only once the fish is on the stage, so it must be added before any show or turn.
 */
#include "game/screens/aquarium/SelkFish.h"

#include "game/screens/Look.h"
#include "game/screens/aquarium/TankItems.h"

namespace quintara {

void SelkFish::onAddedToStage() {
    idleLeft_ = &addAnimation(textures().*item.idle, false);
    idleRight_ = &addAnimation(textures().*item.idle, true);
    leftToRight_ = &addAnimation(textures().*item.turn, false);
    rightToLeft_ = &addAnimation(textures().*item.turn, true);
    // A turn has to play once and end, because its completion brings on the next idle clip.
    leftToRight_->loop = rightToLeft_->loop = false;
}

void SelkFish::rotateFish(std::function<void()> func) {
    // Remembered here, as show changes shown_ before the turn completes. Anything but the left
    // idle clip counts as facing right.
    const bool left = shown_ == idleLeft_;
    MovieClip& turn = left ? *leftToRight_ : *rightToLeft_;
    show(turn);
    turn.completed.once(*this, [this, left, func = std::move(func)] {
        // The new idle clip shows before func runs, so func may start another turn.
        show(left ? *idleRight_ : *idleLeft_);
        func();
    });
}

MovieClip& SelkFish::addAnimation(const Frames& frames, bool mirrored) {
    auto& clip = add<MovieClip>(frames, kClipFramesPerSecond);
    clip.alignPivot();
    clip.scaleX = mirrored ? -1 : 1;
    clip.visible = false;
    return clip;
}

void SelkFish::show(MovieClip& animation) {
    if (shown_) {
        shown_->stop();
        shown_->visible = false;
    }
    shown_ = &animation;
    animation.visible = true;
    animation.play();
}

}  // namespace quintara
