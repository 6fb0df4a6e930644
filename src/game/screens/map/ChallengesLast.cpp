/*
 * Builds a dialog about the keys and the chest, with a bar and a button for the first open
 * challenge if there is one. levelXML is fetched before the layout because it decides where the
 * keys stand, how large the chest is and whether addFeaturedChallenge runs.
 */
#include "game/screens/map/ChallengesLast.h"

#include "game/items/ChallengeBar.h"
#include "game/items/KeySlots.h"
#include "game/rules/ChallengeRecords.h"

namespace quintara {

void ChallengesLast::onAddedToStage() {
    levelXML = ChallengeRecords::firstOpen();
    playSFX("open_windows");
    openPanel(textures().levelCompleteBgTexture, 1);
    addTitle("CHALLENGES", 0.1);
    addLabel(*body, "Get keys by compliting\nchallenges!\nGet 5 keys to unlock reward!", 0.036 * panel.height,
             panel.part(0.1, 0.142, 0.8, 0.125));

    // Alone, the keys and the chest take the middle of the panel.
    auto& keys = body->add<KeySlots>(0.4 * panel.width);
    keys.centerOn(panel.at(0.5, levelXML ? 0.348 : 0.42));
    keys.placeChest(body->add<Image>(textures().chest), (levelXML ? 0.2 : 0.3) * panel.height);

    if (levelXML) addFeaturedChallenge();
    closeBtn = &addCloseButton(0.125);
}

void ChallengesLast::addFeaturedChallenge() {
    okBtn = &addButton(ButtonsType::ORANGE, 0.87, "TRY NOW!", FontsType::BOLD);
    const double height = 0.115 * panel.height;
    auto& bar = body->add<ChallengeBar>(levelXML, ChallengeBar::Bubble::Lvl, height);
    // The button has to exist by now, as the bar is measured upwards from its y. The label in turn
    // takes a strip 0.45 of a bar high, directly above the bar.
    bar.place({panel.center().x, okBtn->y - 1.25 * height}, 0.5, 0);
    addLabel(*body, "Featured challenge", 0.33 * height, bar.bounds().part(0, -0.45, 1, 0.45));
}

}  // namespace quintara
