#pragma once

#include <functional>

#include "engine/Display.h"

namespace quintara {

struct TankItem;

/// The look of one aquarium fish, centred on its origin: swimming left or right, or turning about.
/// One of its four animations shows and runs at a time.
class SelkFish : public Sprite {
public:
    explicit SelkFish(const TankItem& fish) : item(fish) {}

    const TankItem& item;

    void showLeft() { show(*idleLeft_); }
    void showRight() { show(*idleRight_); }
    /// Turns to face the other way, then calls `func`.
    void rotateFish(std::function<void()> func);

protected:
    void onAddedToStage() override;

private:
    MovieClip& addAnimation(const Frames& frames, bool mirrored);
    void show(MovieClip& animation);

    MovieClip* idleLeft_ = nullptr;
    MovieClip* idleRight_ = nullptr;
    MovieClip* leftToRight_ = nullptr;
    MovieClip* rightToLeft_ = nullptr;
    MovieClip* shown_ = nullptr;
};

}  // namespace quintara
