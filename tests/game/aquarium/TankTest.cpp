/*
 * Plays the aquarium screen and checks the fish, the bubbles and the equipment in its tank. Tests
 * that need a stock set it up before enter(), then step frames or wait, and read positions,
 * textures and sounds back from what the screen holds. The fish tests look through asFish and
 * animationOf, which throw when a child is no fish or a fish has no single active clip, so a
 * broken fish fails its test instead of being passed over.
 */
#include "AquariumTest.h"
#include "game/screens/aquarium/SelkFish.h"

namespace quintara {
namespace {

using AquariumTank = AquariumTest;

// The cast is to a reference, so a child of another type throws std::bad_cast rather than giving
// null.
const SelkFish& asFish(const DisplayObject& object) {
    return dynamic_cast<const SelkFish&>(object);
}

/// The one animation of a fish that shows and runs; throws if there is not exactly one.
const MovieClip& animationOf(const SelkFish& fish) {
    std::vector<const MovieClip*> active;
    for (const auto& child : fish.children()) {
        const auto& clip = dynamic_cast<const MovieClip&>(*child);
        // Either sign is enough: a hidden clip left running, or a stopped one left visible, makes
        // a second entry and so the throw below.
        if (clip.visible || clip.isPlaying()) active.push_back(&clip);
    }
    if (active.size() != 1) throw std::runtime_error("A fish must have one animation at a time");
    return *active.front();
}

TEST_F(AquariumTank, EachColourSwimsInItsOwnPictures) {
    stockTank(*this, 7, 0, 0);
    enter();
    const UITextures& t = textures();
    const std::vector<const Frames*> colours = {&t.blueSelkIdle,   &t.redSelkIdle,    &t.greenSelkIdle,
                                                &t.yellowSelkIdle, &t.purpleSelkIdle, &t.orangeSelkIdle,
                                                &t.pinkSelkIdle};
    ASSERT_EQ(swimmingFish(), colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const SelkFish& fish = asFish(*tank().fishesContainer->children()[i]);
        // The clip may stand at any of its pictures, so the texture need only be one of the
        // colour's frames. The list above must keep the order in which the fish stand in the
        // container.
        EXPECT_THAT(*colours[i], testing::Contains(animationOf(fish).texture)) << i;
        EXPECT_TRUE(fish.bounds().intersected(stage().localBounds()).isEmpty()) << "It starts out of sight";
    }
}

TEST_F(AquariumTank, FishFaceWhereTheySwimTurnOnTheSpotAndStayInTheTank) {
    struct Watched {
        const SelkFish* fish;
        Point last;
        std::vector<int> turnFrames = {};
        bool wasTurning = false;
    };
    stockTank(*this, 12, 0, 0);
    enter();
    std::vector<Watched> all;
    for (const auto& fish : tank().fishesContainer->children())
        all.push_back({&asFish(*fish), fish->position()});

    for (int now = 0; now < 5 * 60 * 60; ++now) {
        frame();
        for (auto& [fish, last, turnFrames, wasTurning] : all) {
            const MovieClip& animation = animationOf(*fish);
            // The clip of a turn runs once while the swimming one loops, so `loop` tells them
            // apart; a negative scaleX mirrors the clip to face right.
            const bool turning = !animation.loop;
            const bool facesRight = animation.scaleX < 0;
            if (turning && !wasTurning) {
                turnFrames.push_back(now);
                // On a stage 1000 wide, a fish 100 wide starts to turn at x = 850 on its way right
                // and at x = 100 on its way left.
                ASSERT_NEAR(fish->x, facesRight ? stage().width() - 1.5 * fish->width() : fish->width(), 1);
            }
            // Checked from the second frame of a turn, since the fish may still have moved into
            // the first.
            if (turning && wasTurning) {
                ASSERT_EQ(fish->position(), last);
            }
            if (fish->x != last.x) {
                ASSERT_EQ(fish->x > last.x, facesRight);
            }
            ASSERT_GT(fish->y, 0);
            ASSERT_LT(fish->y, 0.86 * stage().height());
            last = fish->position();
            wasTurning = turning;
        }
    }

    for (const Watched& each : all) {
        const std::vector<int>& turns = each.turnFrames;
        ASSERT_GT(turns.size(), 25U);
        // From one turn's start to the next is a turn and a full crossing. The way in from outside
        // the stage is left out, and the last interval must match this one to a frame.
        const int legAndTurn = turns[1] - turns[0];
        EXPECT_GT(legAndTurn, 5 * 60);
        EXPECT_NEAR(turns.back() - turns[turns.size() - 2], legAndTurn, 1);
    }
}

TEST_F(AquariumTank, AnAbsurdNumberOfFishIsCountedButOnlyAThousandSwim) {
    // This number still fits an int, while the next one and the sum of both do not. The count must
    // stop at 2147483647, and buying one more red fish must not wrap the saved number.
    setSavedItem("blueFish", "2000000000");
    setSavedItem("redFish", "99999999999999");
    enter();
    buyShopItem(*this, "redFish");
    EXPECT_EQ(swimmingFish(), 1000U);
    EXPECT_EQ(tank().count(ItemKind::Fishes), std::numeric_limits<int>::max());
    EXPECT_EQ(savedItem("redFish"), "2147483647");
}

TEST_F(AquariumTank, TwentyBubblesRiseForGoodAndSoundEverySixSecondsUntilTheScreenIsLeft) {
    enter();
    EXPECT_EQ(audio.count("mirt_boobs"), 1);
    const Ref<DisplayObject> first = tank().comfortBubble->children().front().get();
    const double left = first->x;
    waitUntil([&] { return first->y < 0; }, 10);
    EXPECT_EQ(first->x, left);

    waitUntil([&] { return audio.count("mirt_boobs") == 3; });
    EXPECT_NEAR(waitUntil([&] { return audio.count("mirt_boobs") == 4; }), 6, 0.02);
    // The first bubble has gone by now and its reference is empty, yet twenty are there, so others
    // have taken the place of those that left.
    EXPECT_FALSE(first);
    EXPECT_EQ(tank().comfortBubble->children().size(), 20U);
    for (const auto& bubble : tank().comfortBubble->children()) {
        EXPECT_NEAR(bubble->width(), 33, 14.01);
        EXPECT_LT(bubble->bounds().right(), stage().width());
    }

    leave();
    const auto bubbling = [&] {
        return std::ranges::any_of(audio.sounding(),
                                   [](const auto& one) { return one.name == "mirt_boobs"; });
    };
    EXPECT_NEAR(waitUntil([&] { return !bubbling(); }), 0.5, 0.04);
    // Seven seconds are longer than the six between two sounds, so a timer that outlived the
    // screen would show as a fifth.
    wait(7);
    EXPECT_EQ(audio.count("mirt_boobs"), 4);
}

TEST_F(AquariumTank, EquipmentHangsInItsPlaceWhateverIsOwnedAboveIt) {
    setSavedItem("comfortSpanch", "1");
    enter();
    // comfortTime is not shown, but its height still counts. With a stage 1000 high and both
    // pieces above 100 high, the top is 217.5 + 140 + 130 = 487.5.
    const double top = 0.2175 * stage().height() + 1.4 * decoration("comfortTime").height() +
                       1.3 * decoration("comfortThermometr").height();
    EXPECT_FALSE(decoration("comfortTime").visible);
    EXPECT_TRUE(decoration("comfortSpanch").visible);
    EXPECT_NEAR(decoration("comfortSpanch").y, top, 0.5);
    EXPECT_NEAR(decoration("comfortSpanch").bounds().right(), stage().width(), 0.5);
}

}  // namespace
}  // namespace quintara
