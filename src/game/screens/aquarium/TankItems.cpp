/*
 * Holds the fixed table of things for the tank and ties it to the saved document and the shop's
 * catalogue. tankItems() gives the whole table, catalogueItems() picks entries from it, and
 * owned() and addOwned() read and change an item's count under its type. The table's order
 * matters: a place measured from Previous depends on the decoration just before it, so moving a
 * row can move others.
 */
#include "game/screens/aquarium/TankItems.h"

#include "engine/core/Numbers.h"
#include "game/consts/Prefs.h"
#include "game/tools/Services.h"

namespace quintara {
namespace {

using enum ItemKind;
using enum TankItem::Place::From;
using T = UITextures;

// clang-format off
constexpr TankItem kItems[] = {
    {"blueFish",   Fishes, "blue_fish_selk",   &T::blueFishTexture,   {}, &T::blueSelkIdle,   &T::blue180},
    {"redFish",    Fishes, "red_fish_selk",    &T::redFishTexture,    {}, &T::redSelkIdle,    &T::red180},
    {"greenFish",  Fishes, "green_fish_selk",  &T::greenFishTexture,  {}, &T::greenSelkIdle,  &T::green180},
    {"yellowFish", Fishes, "yellow_fish_selk", &T::yellowFishTexture, {}, &T::yellowSelkIdle, &T::yellow180},
    {"purpleFish", Fishes, "purple_fish_selk", &T::purpleFishTexture, {}, &T::purpleSelkIdle, &T::purple180},
    {"orangeFish", Fishes, "orange_fish_selk", &T::orangeFish,        {}, &T::orangeSelkIdle, &T::orange180},
    {"pinkFish",   Fishes, "pink_fish_selk",   &T::pinkFish,          {}, &T::pinkSelkIdle,   &T::pink180},

    {"beautyAnchor",     Beauty, "anchor_selk",       &T::beatyAnchor,     {0.35, 0.27,  0.57}},
    {"beautyPurple",     Beauty, "purple_grace_selk", &T::beatyPurple,     {0.25, 0.01,  0.31}},
    {"beautyBlue",       Beauty, "blue_grace_selk",   &T::beatyBlue,       {0.28, 0.025, 0.6}},
    {"beautyPitcher",    Beauty, "break_jar_selk",    &T::beatyPitcher,    {0.3,  0.01,  0.7}},
    {"beautyGreen",      Beauty, "green_grace_selk",  &T::beatyGreen,      {0.15, 0.85,  0.38}},
    {"beautySandCastle", Beauty, "sand_castle_selk",  &T::beatySandCastle, {0.32, 0.65,  0.72}},
    {"beautyWheel",      Beauty, "helm_selk",         &T::beatyWheel,      {0.3,  0.55,  0.55}},

    {"comfortLamp",          Comfort, "lamp_selk",        &T::comfortLamp,          {1,    0,      0}},
    {"comfortTime",          Comfort, "clock_selk",       &T::comfortTime,          {0.15, 0.8695, 1.5, Eye}},
    {"comfortThermometr",    Comfort, "thermometer_selk", &T::comfortThermometr,    {0.1,  0.9,    1.4, Previous}},
    {"comfortSpanch",        Comfort, "sponge_selk",      &T::comfortSpanch,        {0.16, 0.84,   1.3, Previous}},
    {"comfortFoodContainer", Comfort, "food_jar_selk",    &T::comfortFoodContainer, {0.17, 0,      0.13}},
    {"comfortBlade",         Comfort, "blade_selk",       &T::bladeComfort,         {0.16, 0,      1.3, Previous}},
    {"comfortAirContainer",  Comfort, "device_selk",      &T::comfortAirContainer,  {0.08, 0,      1.3, Previous}},
};
// clang-format on

/// The element of `player` that says what is in the tank.
constexpr const char* kHoldings = "mirt";

// A kind that is neither Fishes nor Comfort falls through to "beauty", so a new kind would need a
// branch of its own here.
const char* catalogueElement(ItemKind kind) {
    return kind == Fishes ? "item" : kind == Comfort ? "comfort" : "beauty";
}

}  // namespace

// Looked up at every call, while a shop row keeps the value from its making and charges that.
int TankItem::price() const {
    return Prefs::option(priceOption);
}

int TankItem::owned() const {
    const Xml holdings = Prefs::player().child(kHoldings);
    // A stored -3 counts as 0, so the next purchase makes it 1.
    if (isFish()) return std::max(0, holdings.getInt(type));
    // Any text but exactly "1", such as "2" or "true", means not owned.
    return holdings.get(type) == "1" ? 1 : 0;
}

void TankItem::addOwned() const {
    // Counting on from `owned`, not from the text, so that a damaged file cannot swallow a purchase.
    Prefs::player().child(kHoldings).set(type, isFish() ? saturatingAdd(owned(), 1) : 1);
}

std::span<const TankItem> tankItems() {
    return kItems;
}

// Returns pointers into kItems, which last as long as the program, so an item sold by the shop has
// the address under which Tank filed its picture. An entry listed twice in the catalogue comes out
// twice.
std::vector<const TankItem*> catalogueItems(ItemKind kind) {
    std::vector<const TankItem*> listed;
    for (const Xml& entry : Prefs::selkShopXML.children(catalogueElement(kind))) {
        const std::string type = entry.get("type");
        // The kind has to match too, so a fish's type under a comfort element is reported as
        // unknown. As `type` is a std::string, == compares the text and not the pointers.
        const auto* item = std::ranges::find_if(
            kItems, [&](const TankItem& known) { return known.kind == kind && known.type == type; });
        if (item != std::end(kItems)) {
            listed.push_back(item);
        } else {
            trace("The shop catalogue names an unknown " + entry.name() + ": " + type);
        }
    }
    return listed;
}

}  // namespace quintara
