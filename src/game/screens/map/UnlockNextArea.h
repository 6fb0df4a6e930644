#pragma once

#include "game/consts/UnlockAreaType.h"
#include "game/screens/Dialog.h"

namespace quintara {

/// Tells how a locked area opens, by stars or for gems, and offers to buy it.
class UnlockNextArea : public Dialog {
public:
    explicit UnlockNextArea(UnlockAreaType area) : type(area) {}

    const UnlockAreaType type;
    int price = 0;  ///< Gems, as the option stood when the dialog opened.
    MenuButtons* closeBtn = nullptr;
    MenuButtons* skipBtn = nullptr;

protected:
    void onAddedToStage() override;

private:
    /// A green box with its middle `down` the panel and `text` in its left half; answers the box.
    Rect addOffer(double down, const std::string& text);
    void addStarsOffer();
    void addGemsOffer();
};

}  // namespace quintara
