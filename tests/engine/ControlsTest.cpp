/*
 * Tests the scroll container and the slider mostly through touches and wheel turns sent to the
 * stage, moving time on between them. The `Scrolling` fixture plays a drag frame by frame and
 * notes whether the list was scrolling when the finger was lifted, which separates a drag from a
 * tap.
 */
#include "StageTest.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/controls/Slider.h"

namespace quintara {
namespace {

class Scrolling : public StageTest {
protected:
    Scrolling() {
        // Content 3000 high in a list of 1000 lets the position run from 0 to 2000.
        list.content().add<Quad>(100, 3000, 0);
        // Asked at the release itself, since the list may have come to rest by the time a test can
        // look.
        root.touched.listen(root, [this](const TouchEvent& event) {
            if (event.phase == TouchPhase::Ended) scrollingAtRelease = list.isScrolling();
        });
    }

    /// Begins beside the content, in a gap that the list itself must take.
    void drag(double fromY, double toY, int frames, double rest) {
        stage.touch(TouchPhase::Began, {300, fromY});
        for (int i = 1; i <= frames; ++i) {
            // Even steps make the speed depend on the frames: 900 to 600 takes 30 a frame in 10
            // frames, and 50 in 6.
            stage.touch(TouchPhase::Moved, {300, fromY + (toY - fromY) * i / frames});
            wait(1.0 / 60);
        }
        // Holding still before the release takes the speed out of the drag; without a rest it
        // becomes a throw.
        wait(rest);
        stage.touch(TouchPhase::Ended, {300, toY});
    }

    ScrollContainer& list = root.add<ScrollContainer>(640, 1000);
    bool scrollingAtRelease = false;
};

TEST_F(Scrolling, ADragFollowsTheFingerAndItsReleaseIsNoTap) {
    drag(900, 600, 10, 0.5);
    EXPECT_TRUE(scrollingAtRelease);
    wait(1);
    EXPECT_NEAR(list.scrollPosition(), 300, 15);
    EXPECT_FALSE(list.isScrolling());

    const double position = list.scrollPosition();
    drag(500, 495, 2, 0);
    EXPECT_FALSE(scrollingAtRelease) << "a shaky tap is still a tap";
    EXPECT_EQ(list.scrollPosition(), position);
}

TEST_F(Scrolling, AThrowGlidesInWholePixelsCanBeCaughtAndStopsHardAtTheEnd) {
    drag(900, 600, 6, 0);
    wait(0.2);
    // The finger covered only 300, so the remainder is glide.
    EXPECT_GT(list.scrollPosition(), 600);
    EXPECT_EQ(list.scrollPosition(), std::floor(list.scrollPosition()));

    tap({50, 50});
    EXPECT_TRUE(scrollingAtRelease);
    const double caught = list.scrollPosition();
    wait(1);
    EXPECT_EQ(list.scrollPosition(), caught);

    drag(950, 50, 5, 0);
    wait(1);
    // The end of the range: 3000 of content less the 1000 in view.
    EXPECT_EQ(list.scrollPosition(), 2000);
    EXPECT_FALSE(list.isScrolling());
}

TEST_F(Scrolling, WheelNotchesAddUpAndALockedListObeysOnlyTheCode) {
    stage.wheel({50, 50}, 1);
    wait(1);
    const double notch = list.scrollPosition();
    EXPECT_GT(notch, 0);
    stage.wheel({50, 50}, 1);
    // Sent while the notch before it has had no time to play out, so the distances must add up.
    stage.wheel({50, 50}, 1);
    wait(1);
    EXPECT_NEAR(list.scrollPosition(), 3 * notch, 2);

    list.scrollTo(0);
    list.userScrolling = false;
    stage.wheel({50, 50}, 1);
    drag(900, 100, 5, 0);
    list.scrollTo(400, 2);
    wait(0.5);
    // A quarter of the two seconds covers a quarter of the 400. Movement left over from the locked
    // wheel or drag would upset this.
    EXPECT_EQ(list.scrollPosition(), 100);
    EXPECT_TRUE(list.isScrolling());
}

using Sliding = StageTest;

TEST_F(Sliding, TheThumbJumpsToATouchAndIsDraggedBetweenTheEnds) {
    auto& slider = root.add<Slider>(blank(110, 2), blank(1, 1), 220, 20);
    // The thumb takes 20 of the 220, so its middle travels 200, from 10 to 210: (60 - 10) / 200
    // gives 25.
    tap({60, 1});
    EXPECT_EQ(slider.value(), 25);

    stage.touch(TouchPhase::Began, {68, 10});
    EXPECT_EQ(slider.value(), 25) << "taking hold of the thumb off its middle does not move it";
    // Held 8 off its middle, the thumb is centred at 110, which gives 50. The height of 400 shows
    // that a drag may leave the slider.
    stage.touch(TouchPhase::Moved, {118, 400});
    EXPECT_EQ(slider.value(), 50);
    stage.touch(TouchPhase::Ended, {600, 10});
    EXPECT_EQ(slider.value(), 100);
}

}  // namespace
}  // namespace quintara
