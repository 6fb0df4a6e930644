/*
 * Finds a point where a touch would land on something that reacts. collect walks the tree of
 * display objects for candidates; for Controls the last ones are then given more weight and some
 * plain pictures added. findTarget tries them in random order until the stage's hit test confirms
 * one, and returns nothing when there are none or each lies off the stage or under something else.
 */
#include "monkey/Targets.h"

#include <typeinfo>

#include "engine/controls/Slider.h"
#include "game/items/Booster.h"
#include "game/items/board/Pieces.h"
#include "game/screens/aquarium/FishesOrbanel.h"
#include "game/screens/aquarium/PopOutGroup.h"
#include "game/screens/aquarium/SelkShopItem.h"
#include "game/screens/map/Levels.h"

namespace quintara {
namespace {

using Objects = std::vector<const DisplayObject*>;

/// Seldom does any but the top screen take touches, so the others are seldom searched.
constexpr double kShareAtAnyScreen = 0.1;

struct Kind {
    bool button, control, sprite;
};

template <class... Types>
bool isOneOf(const DisplayObject& object) {
    return (dynamic_cast<const Types*>(&object) || ...);
}

/// Remembered by type, since casting every object for every touch would take most of the monkey's time.
Kind kindOf(const DisplayObject& object) {
    static std::vector<std::pair<const std::type_info*, Kind>> known;
    // typeid gives the object's actual class. Comparing addresses will do: a type with two
    // type_info objects would merely be listed twice.
    const std::type_info* type = &typeid(object);
    for (const auto& [other, kind] : known) {
        if (other == type) return kind;
    }
    const Kind kind{
        isOneOf<MenuButtons>(object),
        isOneOf<LevelIcon, ChallengesTab, Booster, Crab, SelkShopItem, Slider, ScrollContainer>(object),
        isOneOf<Sprite>(object)};
    return known.emplace_back(type, kind).second;
}

void collect(const DisplayObject& object, Aim aim, Objects& found) {
    if (!object.visible || !object.touchable) return;
    const Kind kind = kindOf(object);
    if (kind.button || (kind.control && aim == Aim::Controls)) found.push_back(&object);
    // A button is taken whole, without its parts. The cast below relies on kind.sprite.
    if (kind.button || !kind.sprite) return;
    for (const auto& child : static_cast<const Sprite&>(object).children()) collect(*child, aim, found);
}

/// What was added last is most often a popup, which a tap elsewhere would close unused.
void favourTopmost(Objects& found) {
    constexpr std::size_t kFavoured = 2;
    constexpr std::size_t kCopies = 3;
    const std::size_t count = found.size();
    // Of 5 candidates the last two get three copies each, so they hold 8 of 11 entries. The min
    // keeps the unsigned subtraction from wrapping with fewer than two.
    for (std::size_t i = count - std::min(count, kFavoured); i < count; ++i) {
        found.insert(found.end(), kCopies, found[i]);
    }
}

/// The controls that are plain pictures.
void addPlates(const Main& main, Objects& found) {
    // Added whatever screen is on top; the hit test in findTarget weeds out those that are
    // covered.
    if (main.levelsScreen) found.push_back(main.levelsScreen->starsCountContainer);
    if (const FishesOrbanel* aquarium = main.fishesSelk) {
        for (const auto* group : {aquarium->shopKinds, aquarium->menu, aquarium->tankChooser}) {
            found.push_back(group->plate);
        }
    }
}

}  // namespace

std::optional<Point> findTarget(const GameDriver& game, Dice& dice, Aim aim) {
    const Main& main = game.main();
    const DisplayObject* screen = main.children().back().get();
    if (dice.chance(kShareAtAnyScreen)) screen = &main;
    Objects candidates;
    collect(*screen, aim, candidates);
    if (aim == Aim::Controls) {
        favourTopmost(candidates);
        addPlates(main, candidates);
    }

    while (!candidates.empty()) {
        // Draws without putting back, so the loop ends after at most one try per entry.
        std::swap(candidates[dice.index(candidates.size())], candidates.back());
        const DisplayObject& target = *candidates.back();
        candidates.pop_back();
        const Point point = target.stageBounds().at(dice.between(0.3, 0.7), 0.5);
        if (!game.stage().localBounds().contains(point)) continue;
        const DisplayObject* hit = game.stage().hitTest(point);
        if (hit && hit->isWithin(target)) return point;
    }
    return std::nullopt;
}

}  // namespace quintara
