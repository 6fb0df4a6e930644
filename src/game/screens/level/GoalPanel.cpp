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

constexpr GoalPicture kGoalPictures[] = {
    {GoalKind::Oil, &UITextures::dirtTexture, 0.3, -20},
    {GoalKind::SuperOil, &UITextures::crabTexture, 0.3, -20},
    {GoalKind::Score, &UITextures::pointsTargetIcon, 0.4, 0},
    {GoalKind::Submarines, &UITextures::bathiscapheTexture, 0.3, 10},
    {GoalKind::Captured, &UITextures::conchTargetIcon, 0.35, 0},
    {GoalKind::Exotic, &UITextures::crownTargetIcon, 0.35, 0},
    {GoalKind::Grating, &UITextures::cageDiagonal, 0.4, 0},
};

const Texture& targetFish(AnimalType colour) {
    constexpr std::array kInOrderOfCodes{
        &UITextures::redTargetFishTexture, &UITextures::yellowTargetFishTexture,
        &UITextures::purpleTargetFishTexture, &UITextures::greenTargetFishTexture,
        &UITextures::blueTargetFishTexture};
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
    picture.setPosition(targetBg_.at(0.5, 0.48));
    const Rect place = picture.bounds();
    picture.rotation = degrees(look.turn);

    const double size = (file.goal == GoalKind::Score ? 0.4 : 0.5) * place.height;
    auto& counter = addHeavyText(screen_, std::to_string(file.need), size, kPanelText,
                                 targetBg_.part(0.1, 0.65, 0.8, 0.22));
    Image& tick = addHiddenTick(screen_, 0.4 * place.height);
    tick.place(place.at(1, 0.5), 0.5, 0);

    entries.push_back({&counter, &tick});
    if (file.goal != GoalKind::Score)
        entries[0].showCount(0, file.countedFish > 0 ? file.countedFish : file.need);
}

void GoalPanel::addCollectEntries(const LevelFile& file) {
    fishesTarget = &screen_.add<Sprite>();
    for (const auto& wanted : file.collect) {
        const double left = fishesTarget->localBounds().right();
        Image& picture = addImageOfHeight(*fishesTarget, targetFish(wanted.colour), 0.25 * targetBg_.height);
        picture.place({left, 0}, -0.06, -0.42);
        const Rect place = picture.bounds();
        const auto addText = [&](const std::string& text, double top) {
            return &addHeavyText(*fishesTarget, text, 0.44 * place.height, kPanelText,
                                 place.part(-0.06, top, 1.12, 0.5));
        };

        addText(std::to_string(wanted.combination), -0.42);
        Image& tick = addHiddenTick(*fishesTarget, 0.5 * place.height);
        tick.place(place.at(1, 1), 1, 1);
        entries.push_back({addText("", 0.95), &tick});
        entries.back().showCount(0, wanted.count);
    }
    // Four or five colours would be wider than the panel.
    fishesTarget->scaleToWidth(std::min(fishesTarget->width(), 0.78 * targetBg_.width));
    fishesTarget->centerOn(targetBg_.at(0.5, 0.6));
}

void GoalPanel::refreshTargetPercent(double percent) {
    filling_.cancel();
    filling_ = screen_.tweens().value(screen_, kFillSeconds, shownPercent_, percent,
                                      [this](double reached) { showPercent(reached); });
}

void GoalPanel::showPercent(double percent) {
    shownPercent_ = percent;
    targetPercBar_.clipRect->width = targetPercBarWidth_ * std::min(1.0, percent / 100);
    percentText_.text = fmt::format("{} %", static_cast<std::int64_t>(percent));
}

}  // namespace quintara
