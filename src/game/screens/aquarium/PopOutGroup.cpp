/*
 * Moves a group's buttons between the plate's anchor and their open places. The group must be on
 * the stage before addButton, which measures from the anchor.
 */
#include "game/screens/aquarium/PopOutGroup.h"

#include "game/screens/Look.h"

namespace quintara {
namespace {

constexpr double kSeconds = 0.3;

}  // namespace

void PopOutGroup::onAddedToStage() {
    plate = &addImageOfHeight(*this, picture_, height_);
    plate->place(anchor(), across_, 1);
}

MenuButtons& PopOutGroup::addButton(ButtonsType type, double height, double angle, double distance) {
    auto& button = add<MenuButtons>(type, height);
    // The y axis points down, hence the minus: -45 degrees gives about (-0.71, -0.71), up and to
    // the left.
    const Point direction{std::sin(degrees(angle)), -std::cos(degrees(angle))};
    button.centerOn(anchor() + direction * (distance * height_));
    // The open place is noted before the button collapses to the anchor. Its closed scale makes it
    // one pixel high.
    buttons_.push_back({&button, button.position(), 1 / height});

    button.setPosition(anchor());
    button.setScale(buttons_.back().closedScale);
    button.alpha = 0;
    button.visible = false;
    return button;
}

void PopOutGroup::toggle() {
    playSFX("click");
    const bool closing = isOpen();
    for (const PopOut& popOut : buttons_) {
        // Stops a half-done move, so that an old closing cannot hide a button later. A toggle
        // during a closing starts the closing again.
        tweens().killTweensOf(*popOut.button);
        closing ? close(popOut) : open(popOut);
    }
}

void PopOutGroup::open(const PopOut& popOut) {
    const auto [toX, toY] = popOut.openPlace;
    popOut.button->visible = true;
    tweens().to(*popOut.button, kSeconds, {.x = toX, .y = toY, .scaleX = 1, .scaleY = 1, .alpha = 1});
}

void PopOutGroup::close(const PopOut& popOut) {
    const auto [toX, toY] = anchor();
    const double scale = popOut.closedScale;
    tweens()
        .to(*popOut.button, kSeconds, {.x = toX, .y = toY, .scaleX = scale, .scaleY = scale, .alpha = 0})
        .onComplete([button = popOut.button] { button->visible = false; });
}

}  // namespace quintara
