/*
 * Tests buying in the aquarium shop: prices, refusals, cups, damaged saves, the order and
 * scrolling of the list, and what closes its windows. A purchase is checked in several places at
 * once, namely the saved gems and item counts, the counter on screen and the tank. Gems and stock
 * are set in the save before entering, and a test that leaves them alone starts with 150 gems.
 * Popups lie on top of each other and must be cleared with closePopups() before the controls
 * beneath can be used.
 */
#include "AquariumTest.h"
#include "game/screens/aquarium/Achievments.h"
#include "game/screens/aquarium/CongratulationChallenge.h"
#include "game/screens/map/Notices.h"

namespace quintara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AquariumShop : public AquariumTest {
protected:
    std::vector<std::string> listedTypes() const {
        std::vector<std::string> types;
        for (const SelkShopItem* row : shop().shopItemsVec) types.emplace_back(row->item.type);
        return types;
    }

    double scrolledRows() const {
        // Gives 1 for a list moved by one row. The list must not be empty, as the first row
        // supplies the height.
        return shop().itemsContentContainer->scrollPosition() / shop().shopItemsVec.front()->height();
    }

    /// Closes whichever popups a finger can reach until none is left, and names them in that order.
    std::vector<std::string> closePopups() {
        std::vector<std::string> met;
        // canTouch() picks the popup on top, so the names come out from top to bottom. Each name
        // is stored before the tap, which closes the object it is read from.
        for (;;) {
            if (main().rewardsScreen && canTouch(main().rewardsScreen->okBtn)) {
                met.emplace_back("rewards");
                tap(main().rewardsScreen->okBtn);
            } else if (main().achievementScreen && canTouch(main().achievementScreen->backBtn)) {
                met.emplace_back("overview");
                tap(main().achievementScreen->backBtn);
            } else if (const auto* cup = main().congratulationChallenge.get();
                       cup && canTouch(cup->closeBtn)) {
                met.push_back(cup->type);
                tap(cup->closeBtn);
            } else {
                return met;
            }
        }
    }
};

TEST_F(AquariumShop, ExactlyEnoughGemsBuyAFish) {
    setSaved("gems", "48");
    enter();
    buyShopItem(*this, "redFish");

    EXPECT_EQ(savedPlayer().get("gems"), "0");
    EXPECT_EQ(savedItem("redFish"), "1");
    EXPECT_EQ(screen().countRubin->text, "0");
    EXPECT_EQ(swimmingFish(), 1U);
    EXPECT_EQ(audio.count("buy"), 1);
}

TEST_F(AquariumShop, OneGemShortShowsARefusalAndChangesNothing) {
    setSaved("gems", "47");
    enter();
    const int saves = fileSystem.renames;
    buyShopItem(*this, "redFish");
    wait(2.4);
    // The refusal is the newest child of the screen. It is still opaque after 2.4 seconds and gone
    // after 3.1, when the Ref that watches it turns false.
    const Ref<DisplayObject> refusal = screen().children().back().get();

    EXPECT_NEAR(refusal->width(), 0.8 * stage().width(), 1);
    EXPECT_EQ(refusal->alpha, 1);
    EXPECT_EQ(fileSystem.renames, saves);
    EXPECT_EQ(screen().countRubin->text, "47");
    EXPECT_EQ(swimmingFish(), 0U);
    wait(0.7);
    EXPECT_FALSE(refusal);
    EXPECT_TRUE(shop().mirtBuyWin);
}

TEST_F(AquariumShop, TheWindowStaysOpenForMoreFish) {
    enter();
    const SelkShopItem& row = chooseShopItem(*this, "redFish");
    EXPECT_THAT(texts(shop().mirtBuyWin), ElementsAre("Price:", "48", "BUY"));
    // The same button is tapped three times without choosing the row again; 150 gems pay for three
    // fish at 48 and leave 6.
    for (int i = 0; i < 3; ++i) tap(shop().mirtBuyWin->buyBtn);

    EXPECT_EQ(savedPlayer().getInt("gems"), 150 - 3 * 48);
    EXPECT_EQ(savedItem("redFish"), "3");
    EXPECT_THAT(texts(&row), ElementsAre("3"));
    EXPECT_EQ(swimmingFish(), 3U);
}

TEST_F(AquariumShop, ADecorationIsSoldOnlyOnce) {
    setSaved("gems", "1000");
    enter();
    EXPECT_FALSE(decoration("beautyBlue").visible);
    buyShopItem(*this, "beautyBlue");

    // The first round tries again right after the purchase, the second after a restart from the
    // save. Both times the row opens no buy window and the balance stays at 1000 - 260 = 740.
    for (const char* visit : {"the same visit", "the next"}) {
        SCOPED_TRACE(visit);
        EXPECT_TRUE(decoration("beautyBlue").visible);
        EXPECT_FALSE(shows("0", &chooseShopItem(*this, "beautyBlue")));
        EXPECT_FALSE(shop().mirtBuyWin);
        EXPECT_EQ(savedPlayer().get("gems"), "740");
        EXPECT_EQ(savedItem("beautyBlue"), "1");
        restart();
        enter();
    }
}

TEST_F(AquariumShop, EveryItemHasItsOwnPriceAndEachCupIsWonOnce) {
    struct Purchase {
        const char* type;
        int price;
        std::vector<std::string> popups = {};
    };
    // Each kind in turn is the one that completes a cup.
    const std::vector<Purchase> purchases = {
        {"comfortLamp", 100},
        {"comfortTime", 19},
        {"beautyAnchor", 128},
        {"beautyPurple", 200},
        {"redFish", 48},
        {"blueFish", 76, {"rewards", "Bronze"}},
        {"greenFish", 97},
        {"yellowFish", 139},
        {"comfortThermometr", 100},
        {"comfortSpanch", 50},
        {"beautyBlue", 260},
        {"beautyPitcher", 76, {"rewards", "overview", "Silver"}},
        {"beautyGreen", 57},
        {"beautySandCastle", 245},
        {"beautyWheel", 200},
        {"purpleFish", 187},
        {"pinkFish", 200},
        {"orangeFish", 300},
        {"comfortFoodContainer", 120},
        {"comfortBlade", 33},
        {"comfortAirContainer", 100, {"rewards", "overview", "Gold"}},
    };
    int gems = 5000;
    int cups = 0;
    setSaved("gems", std::to_string(gems));
    enter();

    for (const auto& [type, price, popups] : purchases) {
        SCOPED_TRACE(type);
        buyShopItem(*this, type);
        // A cup pays 20 gems. The first six purchases cost 571, so 5000 becomes 4449 with Bronze.
        // The balance is compared before the popups are closed, so the reward must arrive with the
        // purchase itself.
        gems += (popups.empty() ? 0 : 20) - price;
        cups += popups.empty() ? 0 : 1;
        EXPECT_EQ(savedItem(type), "1");
        EXPECT_EQ(savedPlayer().getInt("gems"), gems);
        EXPECT_EQ(screen().countRubin->number(), gems);
        EXPECT_EQ(savedPlayer().getInt("achievment"), cups);
        ASSERT_EQ(closePopups(), popups);
    }
    // An eighth fish costs its price and wins nothing more.
    buyShopItem(*this, "redFish");
    EXPECT_THAT(closePopups(), IsEmpty());
    EXPECT_EQ(savedPlayer().getInt("gems"), gems - 48);
}

TEST_F(AquariumShop, ThreeCupsAtOnePurchaseCanAllBeClosedInTurn) {
    stockTank(*this, 0, 7, 7);
    // Six fish beside seven of each decoration already meet the counts for Bronze and Silver, yet
    // no cup is saved. The seventh fish then brings all three, and the popups are met from Gold
    // down to Bronze.
    setSavedItem("redFish", "6");
    enter();
    EXPECT_THAT(closePopups(), IsEmpty()) << "Entering wins nothing";
    buyShopItem(*this, "redFish");

    EXPECT_EQ(savedPlayer().get("achievment"), "3");
    EXPECT_EQ(savedPlayer().getInt("gems"), 150 - 48 + 3 * 20);
    EXPECT_THAT(closePopups(), ElementsAre("rewards", "overview", "Gold", "rewards", "overview", "Silver",
                                           "rewards", "Bronze"));
    EXPECT_TRUE(canTouch(screen().playBtn));
}

TEST_F(AquariumShop, PricesAreTheSavedOptionsOrElseThoseOfTheFirstRun) {
    editSave([](const Xml& prefs) {
        // Three cases: a changed price of 7 is used, an option that can't be found by its type
        // falls back to 76, and a negative price leaves the gems alone. That makes 150 - 7 - 76 =
        // 67.
        prefs.child("options").find("option", "type", "red_fish_selk").set("value", 7);
        prefs.child("options").find("option", "type", "blue_fish_selk").set("type", "gone");
        prefs.child("options").find("option", "type", "green_fish_selk").set("value", -500);
    });
    enter();
    buyShopItem(*this, "redFish");
    buyShopItem(*this, "blueFish");
    buyShopItem(*this, "greenFish");
    EXPECT_EQ(savedPlayer().getInt("gems"), 150 - 7 - 76) << "and no price pays the buyer";
}

TEST_F(AquariumShop, ADamagedFileDoesNotSwallowAPurchase) {
    // A count below zero is treated as none, so buying gives 1 and not -4. A decoration saved as 2
    // is neither shown nor taken as owned, and can be bought.
    setSavedItem("redFish", "-5");
    setSavedItem("comfortTime", "2");
    enter();
    EXPECT_FALSE(decoration("comfortTime").visible);
    buyShopItem(*this, "redFish");
    buyShopItem(*this, "comfortTime");
    EXPECT_EQ(savedItem("redFish"), "1");
    EXPECT_EQ(savedItem("comfortTime"), "1");

    quit();
    // With the whole element for the items gone, the purchase must create it again.
    editSave([](const Xml& prefs) { prefs.child("player").removeChildren("mirt"); });
    enter();
    buyShopItem(*this, "comfortBlade");
    EXPECT_EQ(savedItem("comfortBlade"), "1");
}

TEST_F(AquariumShop, TheCatalogueOrdersTheRowsAndUnknownTypesAreSkipped) {
    package.replaced["xmls/selkShop.xml"] =
        R"(<items><item type="pinkFish"/><item type="whale"/><item type="redFish"/></items>)";
    enter();
    openShopList(*this, ItemKind::Fishes);
    EXPECT_THAT(listedTypes(), ElementsAre("pinkFish", "redFish"));
    EXPECT_TRUE(device.logged("whale"));

    // The replaced catalogue has no beauty items, so the arrow has nothing to move. The raw
    // position is read because scrolledRows() needs a first row.
    openShopList(*this, ItemKind::Beauty);
    tap(shop().bottomBtn);
    wait(1);
    EXPECT_THAT(listedTypes(), IsEmpty());
    EXPECT_EQ(shop().itemsContentContainer->scrollPosition(), 0);
}

TEST_F(AquariumShop, TheListMovesByRowsStopsAtItsEndsAndOpensFromItsTop) {
    enter();
    openShopList(*this, ItemKind::Fishes);
    const auto* up = shop().topBtn;
    const auto* down = shop().bottomBtn;
    // Each pair is an arrow and the row expected at the top afterwards. Up at the start stays at
    // 0, and with seven fish the fourth tap down stays at 3; one tap up then gives 2.
    for (const auto& [arrow, rows] :
         {std::pair{up, 0}, {down, 1}, {down, 2}, {down, 3}, {down, 3}, {up, 2}}) {
        tap(arrow);
        wait(0.5);
        EXPECT_NEAR(scrolledRows(), rows, 0.05);
    }

    // Scrolls the fish list first, so that the comfort list would open out of place if the
    // position were carried over.
    tap(down);
    tap(screen().comfortIconBtn);
    wait(0.5);
    EXPECT_EQ(listedTypes().front(), "comfortLamp");
    EXPECT_EQ(scrolledRows(), 0);

    drag(centerOf(*shop().shopItemsVec[3]), centerOf(*shop().shopItemsVec[1]));
    EXPECT_GT(scrolledRows(), 1);
    EXPECT_FALSE(shop().mirtBuyWin) << "A drag chooses no row";
    tap(screen().comfortIconBtn);
    EXPECT_FALSE(shop().visible);
}

TEST_F(AquariumShop, WhatClosesTheBuyWindowAndTheList) {
    struct Case {
        const char* name;
        std::function<const DisplayObject*()> control;
        bool windowStays;
        bool listStays;
    };
    // The controls are looked up by lambdas because every case enters the aquarium again and gets
    // a new screen. The two flags say whether the buy window and the list are still there after
    // the tap.
    const std::vector<Case> cases = {
        {"its close button", [&] { return shop().mirtBuyWin->closeBtn; }, false, true},
        {"the up arrow", [&] { return shop().topBtn; }, false, true},
        {"another kind", [&] { return screen().beautyIconBtn; }, false, true},
        {"the shop plate", [&] { return screen().shopKinds->plate; }, false, false},
        {"info", [&] { return screen().infoBtn; }, false, false},
        {"the eye", [&] { return screen().eyeBtn; }, false, false},
        {"the menu plate", [&] { return screen().menu->plate; }, true, true},
        {"the tank plate", [&] { return screen().tankChooser->plate; }, true, true},
    };
    for (const Case& each : cases) {
        enter();
        // The menu is opened first so that the info button can be reached.
        togglePopOut(*this, screen().menu);
        chooseShopItem(*this, "redFish");
        tap(each.control());
        EXPECT_EQ(shop().mirtBuyWin != nullptr, each.windowStays) << each.name;
        EXPECT_EQ(shop().visible, each.listStays) << each.name;
        leave();
    }
}

}  // namespace
}  // namespace quintara
