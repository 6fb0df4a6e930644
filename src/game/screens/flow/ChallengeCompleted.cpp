/*
 * Runs the award after a completed challenge as a chain of animations. continueKeys() is its hub:
 * it plays the chest, flies one key or ends the award, and a landed key calls it again. Opening
 * the chest breaks the chain until continueKeys() is called from outside. Keys holds the counts,
 * so a step changes them there before the next decision.
 */
#include "game/screens/flow/ChallengeCompleted.h"

#include "game/Main.h"
#include "game/consts/Prefs.h"
#include "game/items/ChallengeBar.h"
#include "game/items/KeySlots.h"
#include "game/rules/ChallengeRecords.h"
#include "game/rules/Keys.h"

namespace quintara {
namespace {

constexpr double kKeyFlightSeconds = 0.5;
constexpr double kChestHoldSeconds = 0.5;
constexpr double kSlideSeconds = 1;
/// What analytics is told a chest is worth.
constexpr int kReportedChestGems = 10;

}  // namespace

void ChallengeCompleted::onAddedToStage() {
    const Main& main = Main::root();
    currentLevel_ = main.currentLevel;
    const Xml level = Prefs::level(currentLevel_);

    playSFX("open_windows");
    openPanel(textures().levelCompleteBgTexture, 1);
    addTitle("CHALLENGE\nCOMPLETED", 0.15);
    okBtn = &addButton(ButtonsType::GREEN, 0.865, "OKAY", FontsType::BOLD);
    // Stays dead until removeChallengeAndNew() has ended and saved the award.
    okBtn->greyscale = true;
    okBtn->touchable = false;
    bar_ = &body->add<ChallengeBar>(level, ChallengeBar::Bubble::Tick,
                                    ChallengeBar::heightForWidth(0.84 * panel.width));
    bar_->place(panel.at(0.5, 0.25), 0.5, 0);
    addKeysAndChest();
    continueKeys();

    const bool firstKeyOpensChest = Keys::held() + 1 == Keys::kKeysPerChest;
    main.logEvent("Challenge Completed",
                  {{"LevelNumber", std::to_string(currentLevel_)},
                   {"KeysEarned", ChallengeRecords::challengeOf(level).get("keyCount")},
                   {"GemsEarned", std::to_string(firstKeyOpensChest ? kReportedChestGems : 0)}},
                  "UserdID");
}

void ChallengeCompleted::addKeysAndChest() {
    slots_ = &body->add<KeySlots>(0.4 * panel.width);
    slots_->place(panel.at(0.5, 0.425), 0.5, 0);
    chest_ = &body->add<MovieClip>(textures().chestAnim, kClipFramesPerSecond);
    chest_->loop = false;
    chest_->completed.listen(*this,
                             [this] { tweens().after(*this, kChestHoldSeconds, [this] { openChest(); }); });
    slots_->placeChest(*chest_, 0.2 * panel.height);
}

void ChallengeCompleted::continueKeys() {
    // A due chest goes before due keys, so that payChest() settles the full set before another key
    // lands.
    if (Keys::isChestDue()) {
        chest_->play();
    } else if (Keys::due() > 0) {
        addGoldKey();
    } else {
        removeChallengeAndNew();
    }
}

void ChallengeCompleted::addGoldKey() {
    // The bar drops the key as it takes off, while Keys counts it as due until land(): with 3 due
    // it shows 2.
    bar_->showKeyCount(Keys::due() - 1);
    // The key's bounds are in the bar's coordinates; the matrix turns them into those of `body`,
    // where the flying key is added.
    const Rect from = bar_->matrix().apply(bar_->keyBounds());
    const Rect slot = slots_->slotBounds(Keys::held());
    auto& key = addImageOfHeight(*body, textures().keyIcon, from.height);
    key.centerOn(from.center());
    tweens()
        .to(key, kKeyFlightSeconds, {.x = slot.x, .y = slot.y, .width = slot.width, .height = slot.height})
        .onComplete([this, &key] {
            key.dispose();
            Keys::land();
            slots_->refresh();
            continueKeys();
        });
}

void ChallengeCompleted::openChest() {
    chest_->stop();
    Main::root().showRewards();
    Keys::payChest();
    slots_->refresh();
}

void ChallengeCompleted::removeChallengeAndNew() {
    // With no open challenge left the old bar stays in place. Otherwise both bars slide right
    // together, the new one from a bar's width to the left.
    if (const Xml level = ChallengeRecords::firstOpen(currentLevel_)) {
        auto& next = body->add<ChallengeBar>(level, ChallengeBar::Bubble::New, bar_->height());
        next.setPosition(bar_->position());
        tweens().from(next, kSlideSeconds, {.x = bar_->x - bar_->width()});
        tweens().to(*bar_, kSlideSeconds, {.x = bar_->x + stageWidth()});
    }
    Keys::endAward();
    // Comes after endAward(), so that the end of the award is in the saved document.
    Prefs::save();
    okBtn->greyscale = false;
    okBtn->touchable = true;
}

}  // namespace quintara
