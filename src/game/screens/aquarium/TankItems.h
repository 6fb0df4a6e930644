#pragma once

// The 21 things that the aquarium sells, and what the saved document holds of them.

#include <span>
#include <vector>

#include "game/items/UITextures.h"

namespace quintara {

enum class ItemKind { Fishes, Comfort, Beauty };

/// Every kind has this many items, and its meter is full at this count.
constexpr int kItemsOfAKind = 7;

struct TankItem {
    /// Where a decoration stands: the width and the left edge as fractions of the tank picture's width,
    /// the top edge as one of its height.
    struct Place {
        enum class From {
            Top,
            Eye,      ///< `top` counts heights of the eye button, from that button's top.
            Previous  ///< `top` counts heights of the table's previous decoration, from that one's top.
        };
        double width = 0;
        double left = 0;
        double top = 0;
        From from = From::Top;
    };

    const char* type;  ///< Its name in the catalogue, and its attribute in the saved document.
    ItemKind kind;
    const char* priceOption;
    Texture UITextures::*picture;
    Place place = {};                    ///< Of a decoration.
    Frames UITextures::*idle = nullptr;  ///< Of a fish, facing left.
    Frames UITextures::*turn = nullptr;  ///< Of a fish, from facing left to facing right.

    bool isFish() const { return kind == ItemKind::Fishes; }
    int price() const;  ///< In gems.
    /// How many the player has: never negative, and 1 at most of a decoration.
    int owned() const;
    /// Gives the player one more, in the document in memory.
    void addOwned() const;
};

/// All items, in the order in which the tank lays them over one another.
std::span<const TankItem> tankItems();
/// The items of a kind that the shop's catalogue lists, in its order. Unknown types are reported and left
/// out.
std::vector<const TankItem*> catalogueItems(ItemKind kind);

}  // namespace quintara
