/*
 * Lays out the map screen from the saved level records. The area pictures are stacked first,
 * because their total height gives the rectangle in which the level icons and the locks are
 * placed. These go into the scrolling content, while the buttons, the badge and the bars are added
 * to the screen itself and stand still above it. Many steps measure from what an earlier one
 * built, so the order of calls in onAddedToStage matters.
 */
#include "game/screens/map/Levels.h"

#include "game/consts/Prefs.h"
#include "game/rules/Areas.h"
#include "game/rules/Progress.h"
#include "game/screens/Look.h"
#include "game/tools/Updates.h"

namespace quintara {
namespace {

/// From the top of the map down.
constexpr std::array kAreaPictures = {&UITextures::map7, &UITextures::map6, &UITextures::map5,
                                      &UITextures::map4, &UITextures::map3, &UITextures::map2,
                                      &UITextures::map1};
/// How far the lock of each gated area reaches above the border to the area before, in its own heights.
constexpr std::array<double, Areas::kGated.size()> kLockRises = {1.1, 0.85, 0.75, 0.85, 0.85, 0.85};

constexpr double kIconHeight = 0.01;  // of the map's
constexpr double kStarsMessageSeconds = 2;

// In control units.
constexpr double kMargin = 0.015;
constexpr double kButtonSize = 0.115;
constexpr double kButtonsTop = 0.14;
constexpr double kButtonPitch = 0.13;

/// A saved position, kept on the map.
double withinMap(double fraction) {
    // 1.3 gives 1 and -0.2 gives 0. The comparison is also false for NaN, which therefore gives 0,
    // where std::clamp would pass it through.
    return fraction > 0 ? std::min(fraction, 1.0) : 0;
}

}  // namespace

void Levels::onAddedToStage() {
    // Comes first, because the icons and the locks below show the progress as it stands when they
    // are built.
    Areas::catchUp();

    scrollContainer = &add<ScrollContainer>(stageWidth(), stageHeight());
    const Rect map = addAreaPictures();
    addLevelIcons(map);
    // Puts the current level halfway up the stage. The icon is null when no record has the current
    // level's number, and the view is then left where it is.
    if (curLevelIcon) scrollContainer->scrollTo(curLevelIcon->y - stageHeight() / 2);
    addAreaLocks(map);
    avatars = &bg().add<MapAvatars>(*this);
    showPlayerCurrentPos();

    addMenuButtons();
    addStarBadge();
    bars = &add<CurrencyBars>();
    addEnergyBtn = bars->addEnergyBtn;
    addUpdateIndicator();
}

LevelIcon* Levels::getLevelIcon(int num) const {
    const auto found = std::ranges::find(levelIconVector, num, &LevelIcon::num);
    return found == levelIconVector.end() ? nullptr : *found;
}

AreaLock& Levels::lockOf(UnlockAreaType area) const {
    // The result is dereferenced unchecked, so `area` must be one of Areas::kGated and the locks
    // must have been added.
    return **std::ranges::find(areaLocks, area, &AreaLock::area);
}

void Levels::unlock(UnlockAreaType area) const {
    lockOf(area).visible = false;
    LevelIcon* first = getLevelIcon(Areas::firstLevel(area));
    // An area can be bought before the player has reached it; the lock then goes, but the first
    // level stays closed.
    if (first && Areas::isReached(area)) first->setOpenLevel();
}

void Levels::showStarsCountMessage() {
    if (starsCountMessageContainer_) return;
    auto& message = add<Sprite>();
    starsCountMessageContainer_ = message;
    const Rect bubble =
        addImageOfHeight(message, textures().starsCountMessageBg, 0.125 * stageHeight()).bounds();
    Utils::generateTextField(message, "Replay levels to collect more stars", 0.17 * bubble.height, kDeepBlue,
                             bubble.part(0.06, 0.36, 0.82, 0.46), FontsType::BOLD)
        .style.vAlign = VAlign::Bottom;
    // The message's top right corner meets the badge's top left one, so it opens to the left, away
    // from the stage's edge.
    message.place(starsCountContainer->bounds().at(0, 0), 1, 0);
    tweens().after(message, kStarsMessageSeconds, [this] { closeStarsCountMessage(); });
}

void Levels::startAnimConnect() {
    // A full turn ends at the angle it began with, so the repeat shows no jump. The target is
    // relative to the present angle, so a restart after stopAnimConnect also makes whole turns.
    tweens()
        .to(*connectArrows, 1, {.rotation = connectArrows->rotation + degrees(360)})
        .ease(Ease::Linear)
        .repeat();
}

Rect Levels::addAreaPictures() {
    double bottom = 0;
    for (const auto picture : kAreaPictures) {
        auto& area = addImageOfWidth(bg(), textures().*picture, stageWidth());
        area.y = bottom;
        bottom += area.height();
    }
    return {0, 0, stageWidth(), bottom};
}

void Levels::addLevelIcons(const Rect& map) {
    for (const Xml& record : Prefs::levels()) {
        const auto state = Progress::isOpen(record) ? LevelIconType::OPEN : LevelIconType::CLOSE;
        auto& icon =
            bg().add<LevelIcon>(record.getInt("num"), state, record.get("goals"), record.getInt("star"));
        icon.name = record.get("num");
        icon.scaleToHeight(kIconHeight * map.height);
        // The saved y is a percentage counted from the bottom of the map, while x is a fraction of
        // the width. A y of 25 lands 0.75 of the way down.
        icon.setPosition(map.at(withinMap(record.getReal("x")), 1 - withinMap(record.getReal("y") / 100)));
        levelIconVector.push_back(&icon);
    }
    curLevelIcon = getLevelIcon(Progress::currentLevel());
    if (curLevelIcon) curLevelIcon->setCurrentLevel();
}

void Levels::addAreaLocks(const Rect& map) {
    // Takes the seven pictures as equally high, so the border above two areas lies 2/7 of the
    // map's height from the bottom.
    const double areaHeight = map.height / kAreaPictures.size();
    for (const UnlockAreaType area : Areas::kGated) {
        auto& lock = bg().add<AreaLock>(area);
        const double border = map.bottom() - Areas::areasBefore(area) * areaHeight;
        // areaLocks.size() is the index of the lock being added, so the push_back must stay below
        // this line, and kLockRises must keep the order of Areas::kGated.
        lock.y = border - kLockRises.at(areaLocks.size()) * lock.height();
        lock.visible = !Areas::isPassable(area);
        areaLocks.push_back(&lock);
    }
}

void Levels::addMenuButtons() {
    const double unit = controlUnit(*this);
    const double margin = kMargin * unit;
    const auto addButton = [&](ButtonsType type, int row) {
        auto& button = add<MenuButtons>(type, kButtonSize * unit);
        // Row 1 starts at 0.14 + 0.13 = 0.27 units from the top.
        button.setPosition({margin, (kButtonsTop + row * kButtonPitch) * unit});
        return &button;
    };
    settingsBtn = addButton(ButtonsType::PAUSE_SETTINGS, 0);
    keyBtn = addButton(ButtonsType::KEY, 1);
    facebookBtn = addButton(ButtonsType::FACEBOOK, 2);
    facebookBtn->visible = Prefs::player().get("fb").empty();
    selkFishes = addButton(ButtonsType::MAP_ACHIEVMENTS, 0);
    // Created at the left margin in row 0 like the settings button, then moved to the same height
    // at the right edge.
    selkFishes->x = stageWidth() - margin - selkFishes->width();

    challenges = &add<ChallengesTab>();
    shopBtn = &add<MenuButtons>(ButtonsType::MAP_SHOP, 0.13 * unit, "TANK");
    // Stands on top of the challenges tab, which must therefore be added first.
    shopBtn->place({margin, challenges->bounds().y - margin / 2}, 0, 1);
}

void Levels::addStarBadge() {
    starsCountContainer = &add<Sprite>();
    const Rect badge =
        addImageOfWidth(*starsCountContainer, textures().starsCount, 1.1 * selkFishes->width()).bounds();
    Utils::generateTextField(*starsCountContainer, std::to_string(Progress::totalStars()),
                             0.26 * badge.height, kWhite, badge.part(0.1, 0.62, 0.8, 0.33), FontsType::BOLD);
    // Hangs just below the cups and takes its width from them, so addMenuButtons has to run before
    // this method.
    starsCountContainer->place(selkFishes->bounds().at(0.5, 1.1), 0.5, 0);
}

void Levels::addUpdateIndicator() {
    const double unit = controlUnit(*this);
    auto& disc = addImageOfHeight(*this, textures().connectBg, 0.07 * unit);
    disc.place(stageRect().at(1, 1) - Point{kMargin, kMargin} * unit, 1, 1);
    connectArrows = &addImageOfHeight(*this, textures().connectArrows, 0.62 * disc.height());
    // The arrows have to turn about their middle, which is also the point placed on the disc's
    // centre.
    connectArrows->alignPivot();
    connectArrows->setPosition(disc.bounds().center());
    if (Updates::isAcive) startAnimConnect();
}

}  // namespace quintara
