#pragma once

// Ways of playing the aquarium that tests, tours and benchmarks share.

#include "game/screens/aquarium/FishesOrbanel.h"
#include "game/screens/aquarium/PopOutGroup.h"
#include "game/screens/aquarium/Shop.h"
#include "harness/GameDriver.h"

namespace quintara {

/// Before the start: writes into the saved file that the player owns so many fish, their colours taking
/// turns, and the first so many beauty and comfort decorations.
void stockTank(GameDriver& game, int fish, int beauty, int comfort);

/// Goes from the map to the aquarium, starting the game first if need be.
FishesOrbanel& enterAquarium(GameDriver& game);
/// Taps a group's plate and waits for its buttons to come to rest.
void togglePopOut(GameDriver& game, const PopOutGroup* group);
/// Opens the shop's list of a kind, unless it shows.
void openShopList(GameDriver& game, ItemKind kind);
/// Opens the list that has the item `type`, scrolls down to its row with the arrow, and taps the row.
SelkShopItem& chooseShopItem(GameDriver& game, std::string_view type);
/// Chooses the item and taps BUY.
void buyShopItem(GameDriver& game, std::string_view type);

}  // namespace quintara
