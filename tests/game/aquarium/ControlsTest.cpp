/*
 * Tests the aquarium's controls other than buying: the groups that pop out, the meters, the eye,
 * the cup overview, the help and the layout. Most tests stock or edit the save, enter, tap, and
 * then compare opacity, visibility or position after a measured wait. The waits are part of what
 * is tested, since they place a tap inside or after an animation. Objects without a member to
 * reach them by are found by walking the display tree with findIn().
 */
#include "AquariumTest.h"
#include "game/screens/aquarium/Achievments.h"
#include "game/screens/aquarium/Help.h"
#include "game/screens/aquarium/Meters.h"

namespace quintara {
namespace {

using AquariumControls = AquariumTest;
using testing::ElementsAre;
using testing::Pair;

/// The first object of that class among the descendants of `parent`, or null.
template <class T>
const T* findIn(const Sprite& parent, const std::function<bool(const T&)>& matches) {
    // Searches depth first: a child is tested before its own descendants, and those before its
    // next sibling. With several matches the one met first in that order is returned.
    for (const auto& child : parent.children()) {
        if (const auto* found = dynamic_cast<const T*>(child.get()); found && matches(*found)) return found;
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        if (const T* found = sprite ? findIn(*sprite, matches) : nullptr) return found;
    }
    return nullptr;
}

// The second event is there although the second visit has not been left, which shows that entry
// does the logging. Its counts follow the stock of 12 fish, 3 beauty and 2 comfort items.
TEST_F(AquariumControls, EveryVisitIsLoggedOnEntryAndBrowsingSavesNothing) {
    stockTank(*this, 12, 3, 2);
    enter();
    const int saves = fileSystem.renames;
    chooseShopItem(*this, "pinkFish");
    leave();
    EXPECT_EQ(main().currentScreen, Screens::LEVELS);
    EXPECT_FALSE(main().fishesSelk);
    EXPECT_EQ(fileSystem.renames, saves);

    enter();
    const auto events = analytics.named("Aquarium Tank Left");
    ASSERT_EQ(events.size(), 2U);
    EXPECT_THAT(events[1], ElementsAre(Pair("UserID", ""), Pair("FishCount", "12"), Pair("ComfortCount", "2"),
                                       Pair("BeautyCount", "3"), Pair("EnergyBalanceInBank", "5"),
                                       Pair("GemsBalanceInBank", "150")));
}

TEST_F(AquariumControls, AGroupOpensOnlyOnceItIsFullyClosed) {
    enter();
    const auto tapMenuAndWait = [&](double seconds) {
        tap(screen().menu->plate);
        wait(seconds);
    };
    // The second tap catches the group 0.1 seconds into its opening and turns it round. The third
    // restarts the closing, so 0.2 seconds later it still counts as open and 0.35 seconds later it
    // does not. Without that restart the closing would have had 0.4 seconds and be over at the
    // first check.
    EXPECT_FALSE(canTouch(screen().helpBtn));
    tapMenuAndWait(0.1);
    tapMenuAndWait(0.2);  // turns the opening into a closing
    tapMenuAndWait(0.2);  // starts the closing again
    EXPECT_TRUE(screen().menu->isOpen());
    wait(0.15);
    EXPECT_FALSE(screen().menu->isOpen());

    tapMenuAndWait(0.35);
    EXPECT_TRUE(canTouch(screen().helpBtn));
    EXPECT_NEAR(screen().helpBtn->height(), 0.05 * stage().height(), 0.5);
    EXPECT_EQ(screen().helpBtn->alpha, 1);
}

TEST_F(AquariumControls, OnlyTheOtherTanksAnswerComingSoon) {
    enter();
    togglePopOut(*this, screen().tankChooser);
    audio.clear();
    tap(screen().tank1Btn);
    EXPECT_THAT(audio.started(), testing::IsEmpty());
    // The check at the top of each round also shows that the previous tank's message has gone
    // within 2.5 seconds.
    for (const MenuButtons* other : {screen().tank2Btn, screen().tank3Btn}) {
        EXPECT_FALSE(shows("COMING SOON!"));
        tap(other);
        EXPECT_TRUE(shows("COMING SOON!"));
        wait(2.5);
    }
}

TEST_F(AquariumControls, TheMetersShowTheCountsForAWhileAndInfoWaitsForThem) {
    stockTank(*this, 9, 3, 0);
    enter();
    buyShopItem(*this, "comfortTime");
    togglePopOut(*this, screen().menu);
    tap(screen().infoBtn);
    wait(2);
    const Meters& meters = *screen().beautyContainer;
    // A full meter stands for seven items: 9 fish are capped at 1, 3 beauty items give 3/7, and
    // the one comfort item just bought gives 1/7.
    EXPECT_NEAR(meters.fraction(ItemKind::Fishes), 1, 1e-9);
    EXPECT_NEAR(meters.fraction(ItemKind::Beauty), 3.0 / 7, 1e-9);
    EXPECT_NEAR(meters.fraction(ItemKind::Comfort), 1.0 / 7, 1e-9);
    EXPECT_EQ(meters.alpha, 1);
    EXPECT_EQ(screen().bottomContainer->alpha, 0);

    tap(screen().infoBtn);
    // This tap comes while the meters are still up and must not start them afresh: the controls
    // return about 1.6 seconds later, some 3.6 after the first tap. Only the tap after that shows
    // the meters again.
    EXPECT_NEAR(waitUntil([&] { return screen().bottomContainer->alpha == 1; }), 1.6, 0.06);
    EXPECT_EQ(meters.alpha, 0);
    tap(screen().infoBtn);
    EXPECT_GT(meters.alpha, 0);
}

TEST_F(AquariumControls, TheEyeHidesTheControlsUntilTheNextTapWhichDoesNothingElse) {
    enter();
    const auto opacities = [&] {
        return std::vector{screen().bottomContainer->alpha, screen().eyeBtn->alpha, screen().playBtn->alpha,
                           screen().countRubin->parent()->alpha, tank().comfortContainer->alpha};
    };
    togglePopOut(*this, screen().menu);
    tap(screen().infoBtn);
    tap(screen().eyeBtn);
    // Outlasts the meters opened by the info tap, whose end would normally bring the bottom
    // controls back.
    wait(5);
    EXPECT_THAT(opacities(), testing::Each(0)) << "Not even the end of the meters brings them back";

    // The tap lands on the shop plate but is used up by bringing the controls back, so the shop
    // group stays closed and the menu stays as it was.
    togglePopOut(*this, screen().shopKinds);
    EXPECT_THAT(opacities(), testing::Each(1));
    EXPECT_FALSE(screen().shopKinds->isOpen());
    EXPECT_TRUE(screen().menu->isOpen());

    for (const Point water : {Point{320, 60}, Point{320, 500}, Point{200, 1130}}) {
        tap(screen().eyeBtn);
        wait(0.4);
        tap(water);
        wait(0.4);
        EXPECT_THAT(opacities(), testing::Each(1)) << water.y;
    }

    tap(screen().eyeBtn);
    wait(0.4);
    leave();
    EXPECT_EQ(main().currentScreen, Screens::LEVELS) << "The hidden PLAY still works";
}

TEST_F(AquariumControls, LeavingInTheMiddleOfAnyAnimationEndsIt) {
    stockTank(*this, 30, 7, 7);
    // Each step is a lambda because no screen exists yet; screen() and shop() are looked up during
    // the visit that runs it.
    const std::vector<std::function<void()>> animations = {
        [&] { wait(7); },  // Some fish are turning by now.
        [&] { tap(screen().tankChooser->plate); },
        [&] { tap(screen().menu->plate); },
        [&] { tap(screen().infoBtn); },
        [&] { tap(screen().eyeBtn); },
        [&] { buyShopItem(*this, "orangeFish"); },
        [&] { tap(shop().bottomBtn); },
        [&] { drag(centerOf(*shop().shopItemsVec[3]), centerOf(*shop().shopItemsVec[2]), 0.1); },
    };
    // Every round enters anew with the menu and the fish list open, so that all the steps find
    // their controls. The 11 seconds after leaving give any leftover timer or animation the chance
    // to show itself on the map screen.
    for (const auto& begin : animations) {
        enter();
        togglePopOut(*this, screen().menu);
        openShopList(*this, ItemKind::Fishes);
        begin();
        leave();
        audio.clear();
        wait(11);
        EXPECT_EQ(main().currentScreen, Screens::LEVELS);
        EXPECT_FALSE(shows("Price:"));
        EXPECT_EQ(audio.count("mirt_boobs"), 0);
    }
}

TEST_F(AquariumControls, TheOverviewShowsTheCupsWonAndLabelsTheBest) {
    for (const int won : {0, 1, 2, 3}) {
        SCOPED_TRACE(won);
        setSaved("achievment", std::to_string(won));
        enter();
        togglePopOut(*this, screen().menu);
        tap(screen().selkFishes);
        const Achievments& overview = *main().achievementScreen.get();

        const auto* label = findIn<TextField>(
            overview, [](const auto& field) { return field.text.starts_with("New Achievement"); });
        ASSERT_EQ(label != nullptr, won > 0);
        int rank = 0;
        // With two cups won, bronze and silver must be found and gold must not, and the label must
        // be centred on silver, where rank equals won. With none won the label is null but is not
        // touched, since rank is at least 1 here.
        for (const Texture& cup : {textures().bronzeCup, textures().silverCup, textures().goldCup}) {
            const auto* picture =
                findIn<Image>(overview, [&](const auto& image) { return image.texture == cup; });
            ASSERT_EQ(picture != nullptr, ++rank <= won);
            if (rank == won) {
                EXPECT_NEAR(centerOf(*label).x, centerOf(*picture).x, 1);
            }
        }
        tap(overview.closeBtn);
        EXPECT_FALSE(main().achievementScreen);
        quit();
    }
}

TEST_F(AquariumControls, TheHelpScrollsOnlyWhenItsTextIsLong) {
    const auto scrolledByADrag = [&] {
        enter();
        togglePopOut(*this, screen().menu);
        tap(screen().helpBtn);
        drag({320, 800}, {300, 400});
        // Read before the help is closed, because the container goes away with it.
        const double position =
            findIn<ScrollContainer>(*main().helpScreen, [](const auto&) { return true; })->scrollPosition();
        tap(main().helpScreen->closeBtn);
        EXPECT_FALSE(main().helpScreen);
        quit();
        return position;
    };
    EXPECT_EQ(scrolledByADrag(), 0) << "The game's own text fits";
    editSave([](const Xml& prefs) { prefs.child("help").setText(""); });
    EXPECT_EQ(scrolledByADrag(), 0);
    // Sixty line breaks make the text far taller than its window, so the upward drag of 400 must
    // move it by more than 300.
    editSave([](const Xml& prefs) { prefs.child("help").setText("Far" + std::string(60, '\n') + "down"); });
    EXPECT_GT(scrolledByADrag(), 300);
}

// Builds its own driver for each size instead of using the fixture, which holds a single game.
TEST(AquariumLayout, AllGroupsOpenAtOnceAndAllOrnamentsFitEveryScreen) {
    for (const Screen& size : {Screen{640, 960}, Screen{768, 1024}, Screen{1080, 2340}}) {
        SCOPED_TRACE(size.width);
        GameDriver game(size);
        FishesOrbanel& s = enterAquarium(game);
        for (const PopOutGroup* group : {s.shopKinds, s.menu, s.tankChooser}) togglePopOut(game, group);
        chooseShopItem(game, "orangeFish");
        const auto isOnStage = [&](const DisplayObject& object) {
            const Rect bounds = object.stageBounds();
            return bounds.x >= 0 && bounds.right() < size.width + 1 && bounds.bottom() < size.height + 1;
        };

        const std::vector buttons = {s.tank1Btn, s.tank2Btn,      s.tank3Btn,       s.selkFishes,   s.helpBtn,
                                     s.infoBtn,  s.beautyIconBtn, s.comfortIconBtn, s.fishesIconBtn};
        for (const MenuButtons* button : buttons) {
            EXPECT_TRUE(game.canTouch(button) && isOnStage(*button));
            for (const MenuButtons* other : buttons) {
                const double apart = (game.centerOf(*button) - game.centerOf(*other)).length();
                // Neighbours may overlap very slightly: two buttons 50 wide need centres more than
                // 48 apart. A button is not compared with itself.
                EXPECT_TRUE(other == button || apart > 0.48 * (button->width() + other->width()));
            }
        }
        for (const auto& ornament : s.tank->beatyContainer->children()) {
            EXPECT_TRUE(isOnStage(*ornament)) << ornament->name;
        }
        EXPECT_TRUE(isOnStage(*s.beautyContainer));
    }
}

}  // namespace
}  // namespace quintara
