/*
 * Builds the goal's display on top of the Hud's panel and groove, and keeps it up to date. The
 * constructor lays out either a single picture or a row of colours, and fills `entries` with the
 * counters and ticks that its user changes later. The percentage takes another path:
 * refreshTargetPercent starts a tween, whose steps go through showPercent to the bar and its text.
 */
#include "game/screens/level/GoalPanel.h"

#include <fmt/core.h>

#include "game/screens/Look.h"

namespace quintara {
namespace {

constexpr double kFillSeconds = 0.5;

struct GoalPicture {
    GoalKind goal;
    Texture UITextures::*texture;
    double height;  ///< Of the panel's height.
    double turn;    ///< Degrees, clockwise.
};

// Collect has no row here because addCollectEntries draws it. Other goals need one, as
// addSingleEntry uses the result of its search without a check.
constexpr GoalPicture kGoalPictures[] = {
    {GoalKind::Oil, &UITextures::dirtTexture, 0.36, -20},
    {GoalKind::SuperOil, &UITextures::crabTexture, 0.36, -20},
    {GoalKind::Score, &UITextures::pointsTargetIcon, 0.4, 0},
    {GoalKind::Submarines, &UITextures::bathiscapheTexture, 0.36, 10},
    {GoalKind::Captured, &UITextures::conchTargetIcon, 0.35, 0},
    {GoalKind::Exotic, &UITextures::crownTargetIcon, 0.35, 0},
    {GoalKind::Grating, &UITextures::cageDiagonal, 0.4, 0},
};

const Texture& targetFish(AnimalType colour) {
    constexpr std::array kInOrderOfCodes{
        &UITextures::redTargetFishTexture, &UITextures::yellowTargetFishTexture,
        &UITextures::purpleTargetFishTexture, &UITextures::greenTargetFishTexture,
        &UITextures::blueTargetFishTexture};
    // The code's distance from RED is the index, so this holds only for five consecutive codes in
    // the order of the table.
    return textures().*kInOrderOfCodes[static_cast<int>(colour) - static_cast<int>(AnimalType::RED)];
}

Image& addHiddenTick(Sprite& parent, double height) {
    Image& tick = addImageOfHeight(parent, textures().mark, height);
    tick.visible = false;
    return tick;
}

}  // namespace

void GoalPanel::Entry::showCount(int count, int of) const {
    counter->text = fmt::format("{}/{}", count, of);
}

GoalPanel::GoalPanel(Sprite& screen, const Hud& hud, const LevelFile& file)
    : screen_(screen),
      targetBg_(hud.targetBg),
      targetPercBar_(screen.add<Sprite>()),
      targetPercBarWidth_(hud.goalGroove.width),
      percentText_(Hud::addGrooveCaption(screen, "", hud.goalGroove)) {
    targetPercBar_.setPosition(hud.goalGroove.at(0, 0));
    // The bar's picture keeps its full size; showPercent uncovers it by widening this clip
    // rectangle, which must therefore exist before the first call.
    targetPercBar_.clipRect =
        addImageOfWidth(targetPercBar_, textures().targetPercBarTexture, targetPercBarWidth_).bounds();
    showPercent(0);

    if (file.goal == GoalKind::Collect) {
        addCollectEntries(file);
    } else {
        addSingleEntry(file);
    }
}

void GoalPanel::addSingleEntry(const LevelFile& file) {
    const GoalPicture& look = *std::ranges::find(kGoalPictures, file.goal, &GoalPicture::goal);
    Image& picture = addImageOfHeight(screen_, textures().*look.texture, look.height * targetBg_.height);
    picture.alignPivot();
    picture.setPosition(targetBg_.at(0.5, 0.47));
    // Measured before the turn, so that the tick is placed by the upright picture and not by the
    // larger box around a tilted one.
    const Rect place = picture.bounds();
    picture.rotation = degrees(look.turn);

    auto& counter = addHeavyText(screen_, std::to_string(file.need), 0.2 * targetBg_.height, kPanelText,
                                 targetBg_.part(0.12, 0.665, 0.76, 0.2));
    Image& tick = addHiddenTick(screen_, 0.4 * place.height);
    tick.place(place.at(1, 0.5), 0.5, 0);

    entries.push_back({&counter, &tick});
    // A score goal keeps the bare number set above. The others start at 0 of the fish to free, if
    // the file counts fish, or else of `need`.
    if (file.goal != GoalKind::Score)
        entries[0].showCount(0, file.countedFish > 0 ? file.countedFish : file.need);
}

void GoalPanel::addCollectEntries(const LevelFile& file) {
    fishesTarget = &screen_.add<Sprite>();
    // The more colours share the panel, the narrower their columns, and the smaller what stands in them.
    const double height = targetBg_.height;
    // On a panel 200 by 200, one colour gets min(84, 168) = 84, while three get min(84, 56) = 56
    // each. In the latter case the text is min(34, 23.52) = 23.52 high and the fish min(50, 51.52)
    // = 50.
    const double width =
        std::min(0.42 * height, 0.84 * targetBg_.width / static_cast<double>(file.collect.size()));
    const double textSize = std::min(0.17 * height, 0.42 * width);
    const double fishSize = std::min(0.25 * height, 0.92 * width);
    Rect line{0, 0, width, 0.9 * textSize};
    for (const auto& wanted : file.collect) {
        addHeavyText(*fishesTarget, std::to_string(wanted.combination), 0.9 * textSize, kPanelText, line);
        Image& picture = addImageOfHeight(*fishesTarget, targetFish(wanted.colour), fishSize);
        picture.place(line.at(0.5, 1), 0.5, 0.06);
        const Rect place = picture.bounds();
        Image& tick = addHiddenTick(*fishesTarget, 0.5 * place.height);
        tick.place(place.at(1, 1), 1, 1);

        const Rect below{line.x + 0.06 * width, place.bottom(), 0.88 * width, line.height};
        entries.push_back({&addHeavyText(*fishesTarget, "", textSize, kPanelText, below), &tick});
        entries.back().showCount(0, wanted.count);
        line.x += width;
    }
    // Centred last, once the columns have given the sprite its full width.
    fishesTarget->centerOn(targetBg_.at(0.5, 0.59));
}

void GoalPanel::refreshTargetPercent(double percent) {
    // A tween still running would go on writing to the same bar. The new one starts from the
    // percentage now shown, so the bar does not jump.
    filling_.cancel();
    filling_ = screen_.tweens().value(screen_, kFillSeconds, shownPercent_, percent,
                                      [this](double reached) { showPercent(reached); });
}

void GoalPanel::showPercent(double percent) {
    shownPercent_ = percent;
    // At 130 percent the bar stays at its full width while the text reads 130 %.
    targetPercBar_.clipRect->width = targetPercBarWidth_ * std::min(1.0, percent / 100);
    percentText_.text = fmt::format("{} %", static_cast<std::int64_t>(percent));
}

}  // namespace quintara
