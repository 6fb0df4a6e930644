/*
 * Leads the game through the aquarium screen in four tours and calls `shoot` with a name at each
 * stop. Steps run in order, so a shot shows what the taps and waits before it left behind, and
 * moving a step can change the later shots. The tours share the name "aquarium", and no shot name
 * occurs twice among them.
 */
#include "game/screens/aquarium/Achievments.h"
#include "game/screens/aquarium/CongratulationChallenge.h"
#include "game/screens/map/Notices.h"
#include "harness/AquariumPlay.h"
#include "screenshots/Tour.h"

namespace quintara {
namespace {

const Tour empty("aquarium", [](GameDriver& game, const Shoot& shoot) {
    FishesOrbanel& screen = enterAquarium(game);
    game.wait(14);
    shoot("empty");
    for (const PopOutGroup* group : {screen.shopKinds, screen.menu, screen.tankChooser})
        togglePopOut(game, group);
    shoot("pop-outs");
    game.tap(screen.tank2Btn);
    game.wait(1);
    shoot("coming-soon");
    game.wait(2.5);
    game.tap(screen.selkFishes);
    shoot("cups-none");
    // Leaves the achievement screen first, as the next button belongs to the aquarium.
    game.tap(game.main().achievementScreen->backBtn);
    game.tap(screen.helpBtn);
    shoot("help");
});

const Tour full("aquarium", [](GameDriver& game, const Shoot& shoot) {
    // The tank is stocked before the aquarium is entered, here and in the tours below.
    stockTank(game, 14, 7, 7);
    FishesOrbanel& screen = enterAquarium(game);
    game.wait(26);
    shoot("full");
    game.tap(screen.eyeBtn);
    game.wait(3);
    shoot("watching");
});

const Tour shop("aquarium", [](GameDriver& game, const Shoot& shoot) {
    stockTank(game, 4, 1, 7);
    FishesOrbanel& screen = enterAquarium(game);
    game.wait(12);
    openShopList(game, ItemKind::Comfort);
    shoot("list-comfort");
    openShopList(game, ItemKind::Beauty);
    shoot("list-beauty");
    chooseShopItem(game, "blueFish");
    shoot("list-fish-buy");
    buyShopItem(game, "orangeFish");
    game.wait(1);
    shoot("not-enough-gems");
    game.wait(2.5);
    togglePopOut(game, screen.menu);
    game.tap(screen.infoBtn);
    game.wait(1);
    shoot("meters");
});

const Tour cups("aquarium", [](GameDriver& game, const Shoot& shoot) {
    stockTank(game, 6, 7, 7);
    enterAquarium(game);
    buyShopItem(game, "redFish");
    game.wait(6);
    shoot("cup-reward");
    Main& main = game.main();
    // Shoots cups-gold, cup-gold, cups-silver, cup-silver and cup-bronze. A pass begins on the
    // rewards screen, so closing one congratulation has to lead to the next reward. The
    // std::string is needed for `"cups-" + cup`, since the list holds plain character pointers.
    for (const std::string cup : {"gold", "silver", "bronze"}) {
        game.tap(main.rewardsScreen->okBtn);
        if (cup != "bronze") {
            shoot("cups-" + cup);
            game.tap(main.achievementScreen->backBtn);
        }
        shoot("cup-" + cup);
        game.tap(main.congratulationChallenge->closeBtn);
    }
});

}  // namespace
}  // namespace quintara
