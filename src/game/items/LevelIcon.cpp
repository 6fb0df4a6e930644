/*
 * Layers one map icon: the goal picture or lock at the bottom, three stars over it and the number
 * last. Entering the stage creates these children, and the two later changes reuse `icon_` for
 * their measures, so they may be called only after that. Everything is sized from the picture's
 * bounds, and each build or change ends with `flatten()`.
 */
#include "game/items/LevelIcon.h"

#include "game/consts/GoalsType.h"
#include "game/screens/Look.h"

namespace quintara {
namespace {

constexpr Color kClosedNumber = 0x8B918D;

constexpr std::pair<const char*, Texture UITextures::*> kGoalPictures[] = {
    {GoalsType::POINTS, &UITextures::pointsLevelIcon},
    {GoalsType::DIRT, &UITextures::dirtLevelIcon},
    {GoalsType::DOUBLE_DIRT, &UITextures::doubleDirtLevelIcon},
    {GoalsType::CONCH, &UITextures::conchLevelIcon},
    {GoalsType::CROWN, &UITextures::crownLevelIcon},
    {GoalsType::COLLECT_FISH, &UITextures::collectFishLevelIcon},
    {GoalsType::SUBMARINE, &UITextures::submarineLevelIcon},
    {GoalsType::SHARK, &UITextures::sharkLevelIcon},
};

// The comparison is by content, since one side is a std::string. A goal type that the table lacks
// gets the points picture.
const Texture& goalPicture(const std::string& goalType) {
    for (const auto& [kind, picture] : kGoalPictures) {
        if (goalType == kind) return textures().*picture;
    }
    return textures().pointsLevelIcon;
}

/// A star's top left corner is at `across` of the picture's width and then `left` and `up` of its own size;
/// it is turned about that corner.
struct StarPlace {
    double across;
    double left;
    double up;
    double angle;
};
constexpr StarPlace kStarPlaces[] = {
    {0, 0, 0.35, degrees(-35)}, {0.5, 0.5, 1.15, 0}, {1, 0.85, 1, degrees(35)}};

}  // namespace

void LevelIcon::onAddedToStage() {
    icon_ = &add<Image>(type == LevelIconType::CLOSE ? textures().closeLevelIcon : goalPicture(goalType_));
    addStars();
    addNumber();
    flatten();
}

// `type` must change before `addNumber()`, which picks the size, colour and area of the number
// from it. The stars stay as they were built.
void LevelIcon::setOpenLevel() {
    type = LevelIconType::OPEN;
    // The bounds are taken before the texture is exchanged, so that the goal picture fills the
    // same space as the lock and the stars still fit.
    const Rect picture = icon_->bounds();
    icon_->texture = goalPicture(goalType_);
    icon_->setSize(picture.width, picture.height);
    // This lifts the picture above the stars; the number is made anew afterwards and so ends on
    // top of it.
    moveToTop(*icon_);
    levelNum_->dispose();
    addNumber();
    flatten();
}

void LevelIcon::setCurrentLevel() {
    auto& marker = addImageOfWidth(*this, textures().currentLevelIconBg, 1.5 * icon_->width());
    // For a picture 100 wide the marker is 150 wide. Its point at half its width and 0.8 of its
    // height meets the middle of the picture's foot, and index 0 puts it beneath all else.
    marker.place(icon_->bounds().at(0.5, 1), 0.5, 0.8);
    moveTo(marker, 0);
    flatten();
}

void LevelIcon::addStars() {
    const Rect picture = icon_->bounds();
    int count = 0;
    for (const StarPlace& place : kStarPlaces) {
        // The count rises before the comparison: with 2 stars the first two places are lit and the
        // third is empty. Above 3 all are lit, at 0 none.
        const Texture& look =
            ++count <= starCount_ ? textures().starLevelIcon : textures().emptyStarLevelIcon;
        auto& star = addImageOfHeight(*this, look, 0.3 * picture.height);
        // With a picture 100 by 100 and a star 30 by 30, the middle star is at x = 50 - 15 = 35
        // and y = -1.15 * 30 = -34.5, wholly above the picture.
        star.setPosition(
            {place.across * picture.width - place.left * star.width(), -place.up * star.height()});
        star.rotation = place.angle;
    }
}

void LevelIcon::addNumber() {
    const Rect picture = icon_->bounds();
    const bool closed = type == LevelIconType::CLOSE;
    levelNum_ = &Utils::generateTextField(*this, std::to_string(num), (closed ? 0.35 : 0.25) * picture.height,
                                          closed ? kClosedNumber : kWhite,
                                          picture.part(0, 0, 0.95, closed ? 0.8 : 0.3));
}

}  // namespace quintara
