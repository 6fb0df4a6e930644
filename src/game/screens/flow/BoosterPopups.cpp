#include "game/screens/flow/BoosterPopups.h"

#include "game/Main.h"
#include "game/consts/Prefs.h"
#include "game/items/MenuButtons.h"
#include "game/screens/Look.h"

namespace quintara {
namespace {

/// Adds the bubble with its text, whose box is `textHeight` of the bubble's height, and answers its bounds.
Rect addBubble(Sprite& popup, const std::string& text, double textHeight) {
    const Rect bubble = addImageOfWidth(popup, textures().popup, 0.35 * popup.stageWidth()).bounds();
    Utils::generateTextField(popup, text, 0.12 * bubble.height, 0x004996,
                             bubble.part(0.1, 0.05, 0.8, textHeight));
    return bubble;
}

}  // namespace

void BuyBooster::onAddedToStage() {
    const bool inLevel = !Main::root().gameBeginScreen;
    const BoosterKind& kind = kindOf(type_);
    price = Prefs::option(std::string(kind.priceOption) + (inLevel ? "" : "_begin_game"));

    const Rect bubble = addBubble(*this, kind.promise, 0.5);
    buyBtn = &add<MenuButtons>(ButtonsType::BUY_BOOSTER_GREEN, 0.25 * bubble.height);
    buyBtn->place(bubble.at(0.5, 0.5), 0.5, 0);
    buyBtn->addCaptionWithIcon("BUY FOR      " + std::to_string(price), 0.5, 0x00632C, textures().rubin);

    closeBtn = &add<MenuButtons>(ButtonsType::PLUS, 0.25 * bubble.height);
    const double inset = 0.25 * closeBtn->width();
    // The level's bar ends with the shark, whose popup stands at the screen's right edge.
    const bool onTheLeft = inLevel && type_ == BoosterType::SHARK;
    closeBtn->alignPivot();
    closeBtn->rotation = degrees(45);
    closeBtn->setPosition({onTheLeft ? inset : bubble.width - inset, inset});
}

void KeepPlaying::onAddedToStage() {
    addBubble(*this, "Keep playing to unlock this booster!", 0.75);
}

}  // namespace quintara
