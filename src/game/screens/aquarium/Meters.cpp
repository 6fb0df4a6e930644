/*
 * Draws three tubes whose bars are cut to length by a clip rectangle. Each fill sprite keeps its
 * bar at full width, so drawBars and fraction can both measure against it. The tubes must be on
 * the stage before either is called, as fills_ is empty until then.
 */
#include "game/screens/aquarium/Meters.h"

#include "game/screens/Look.h"
#include "game/screens/aquarium/Tank.h"

namespace quintara {
namespace {

constexpr double kTubeHeight = 0.06;  // of the stage's height
constexpr double kTubeStep = 1.1;     // of a tube's width
constexpr double kFillStart = 0.3;    // likewise

// The width of the bar itself, whatever part of it the clip lets through.
double barWidth(const Sprite& fill) {
    return fill.children().front()->width();
}

}  // namespace

void Meters::onAddedToStage() {
    const UITextures& t = textures();
    // The first tube's width sets the spacing: tubes 100 wide start at 0, 110 and 220.
    const double step =
        kTubeStep * addTube(0, ItemKind::Fishes, "Fish", t.iconFishes, t.beautyOrangeBar).width;
    addTube(step, ItemKind::Beauty, "Beauty", t.iconBeauty, t.beautyGreenBar);
    addTube(2 * step, ItemKind::Comfort, "Comfort", t.iconComfort, t.beautyOrangeBar);
    // The row shrinks as a whole before it is placed. Clip and bar widths are both in the fill's
    // own units, so the fractions do not change.
    if (width() > stageWidth()) scaleToWidth(stageWidth());
    place(stageRect().at(0.5, 0.99), 0.5, 1);
    alpha = 0;
    touchable = false;
}

Rect Meters::addTube(double left, ItemKind kind, const char* label, const Texture& icon, const Texture& bar) {
    auto& glass = addImageOfHeight(*this, textures().beautyTube, kTubeHeight * stageHeight());
    glass.x = left;
    const Rect tube = glass.bounds();

    auto& fill = add<Sprite>();
    addImageOfHeight(fill, bar, 0.35 * tube.height);
    fill.place(tube.at(kFillStart, 0.5), 0, 0.5);
    // A width of 0 hides the whole bar until drawBars widens it.
    fill.clipRect = Rect{0, 0, 0, tube.height};
    fills_[kind] = &fill;

    auto& disc = addImageOfHeight(*this, textures().beautyIconBg, 0.76 * tube.height);
    disc.place(tube.at(0, 0.5), 0, 0.5);
    addImageOfHeight(*this, icon, 0.5 * tube.height).centerOn(disc.bounds().center());

    auto& text = Utils::generateTextField(*this, label, 0.32 * tube.height, kTitleText,
                                          tube.part(kFillStart, 0.72, 0.66, 0.42), FontsType::BOLD);
    text.style.glow = {.color = kDeepBlue, .blur = 0.07 * tube.height, .strength = 8};
    return tube;
}

void Meters::drawBars(const Tank& tank) {
    for (const auto& [kind, fill] : fills_) {
        // Extra items beyond kItemsOfAKind still show just a full bar. The product starts with a
        // double, so the division keeps its fraction.
        fill->clipRect->width = barWidth(*fill) * std::min(tank.count(kind), kItemsOfAKind) / kItemsOfAKind;
    }
}

double Meters::fraction(ItemKind kind) const {
    const Sprite& fill = *fills_.at(kind);
    return fill.clipRect->width / barWidth(fill);
}

}  // namespace quintara
