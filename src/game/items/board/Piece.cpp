/*
 * Keeps one picture or clip as the piece's look and exchanges it in place, so that layers above
 * and below keep their order. Sizes and positions come from the fixed square of the cell and not
 * from the children, so a mark or clip that reaches beyond it does not shift the layout.
 * Disappearing is one more exchange of the look, after which the clip's end is passed on as the
 * piece's own `completed`.
 */
#include "game/items/board/Piece.h"

#include "game/screens/Look.h"

namespace quintara {
namespace {

constexpr double kCoverAlpha = 0.4;
constexpr double kBadgeHeight = 0.4;
constexpr Color kBoosterBadgeText = 0xFFFFFF;
constexpr Rect kSpill{-0.35, -0.35, 1.6, 1.6};

}  // namespace

void Piece::selected() {
    // A second cover would darken the piece twice, and `cover_` could remove only the newer one.
    if (cover_) return;
    cover_ = add<Quad>(size_, size_, 0x000000);
    cover_->alpha = kCoverAlpha;
}

void Piece::showPicture(const Texture& picture, double scale) {
    replaceLook(add<Image>(picture), scale);
}

MovieClip& Piece::showLoop(const Frames& frames, double framesPerSecond) {
    auto& clip = addLoopingClip(*this, frames, framesPerSecond);
    replaceLook(clip, 1);
    return clip;
}

void Piece::replaceLook(Image& image, double scale) {
    image.setSize(scale * size_, scale * size_);
    image.centerOn(localBounds().center());
    // The new image was added on top; it takes the old one's index before that is disposed, as the
    // index is lost afterwards. Badges thus stay above it.
    if (look) moveTo(image, indexOf(*look));
    look.dispose();
    look = image;
}

void Piece::putBehind(DisplayObject& child, double scale) {
    const Rect own = child.localBounds();
    // The longer side decides, so the child keeps its proportions: 100 by 50 at scale 1.6 on a
    // piece of 80 gets the factor 128 / 100 = 1.28.
    child.setScale(scale * size_ / std::max(own.width, own.height));
    child.centerOn(localBounds().center());
    moveTo(child, 0);
}

TextField& Piece::addBoosterBadge(const std::string& text) {
    auto& badge = add<Sprite>();
    const Rect plate = addImageOfHeight(badge, textures().boosterCounter, kBadgeHeight * size_).bounds();
    badge.y = size_ - plate.height;
    return addHeavyText(badge, text, 0.62 * plate.height, kBoosterBadgeText, plate);
}

void RemovablePiece::basicDisappear() {
    const Disappearance how = disappearance();
    if (how.sound) playSFX(how.sound);
    // The flag is read and set in one step. The sound comes before it, so a repeated call is heard
    // but does not restart the clip.
    if (std::exchange(noIdle_, true)) return;

    MovieClip& clip = showLoop(how.frames, how.framesPerSecond);
    clip.loop = false;
    if (how.spills) {
        // `showLoop()` has fitted the clip to the cell, so this must follow it. A piece of 80 gets
        // a clip of 128 placed at -28, which reaches 28 beyond the left and top and 20 beyond the
        // right and bottom.
        clip.setSize(kSpill.width * size(), kSpill.height * size());
        clip.setPosition(localBounds().at(kSpill.x, kSpill.y));
    }
    clip.completed.once(*this, [this] { completed.emit(); });
}

}  // namespace quintara
