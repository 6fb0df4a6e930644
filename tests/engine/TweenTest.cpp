/*
 * Checks the curves, tweens and delayed calls of the engine by stepping the stage and reading a
 * box. The fixture shares the box, at first 10 × 10 at the origin, and the Tweens of its stage.
 * The expected positions follow from the time elapsed, in steps of 1/60 second, and from the
 * easing curve.
 */
#include "StageTest.h"

namespace quintara {
namespace {

class Tweening : public StageTest {
protected:
    Tweens& tweens = stage.tweens();
    Quad& box = root.add<Quad>(10, 10, 0);
};

TEST(Easing, EachCurvePassesThroughItsKnownPoints) {
    const struct {
        Ease ease;
        // Progress may pass 1: BackOut overshoots to 1.1 before it returns. BounceOut reaches 1 at
        // 1 / 2.75 and falls back to 0.75 between its first two landings.
        double time, progress;
    } cases[] = {{Ease::Linear, 0.25, 0.25},       {Ease::QuadOut, 0.5, 0.75},
                 {Ease::BounceOut, 1 / 2.75, 1},   {Ease::BounceOut, 1.5 / 2.75, 0.75},
                 {Ease::BounceOut, 2.5 / 2.75, 1}, {Ease::BackOut, 0.58, 1.1}};
    for (const auto& [ease, time, progress] : cases) {
        EXPECT_NEAR(eased(ease, time), progress, 1e-3) << time;
        EXPECT_NEAR(eased(ease, 0), 0, 1e-9);
        EXPECT_NEAR(eased(ease, 1), 1, 1e-9);
    }
}

TEST_F(Tweening, FromShowsItsStartAtOnceAndMovesAfterItsDelay) {
    int starts = 0;
    tweens.from(box, 1, {.x = 100, .width = 50}).delay(1).onStart([&] { ++starts; });
    EXPECT_EQ(box.bounds(), (Rect{100, 0, 50, 10}));
    wait(0.9);
    EXPECT_EQ(starts, 0);
    wait(0.6);
    // Half a second into the movement three quarters of it are done, since without ease() the
    // curve slows down like QuadOut: 100 × (1 - 0.75) = 25.
    EXPECT_NEAR(box.x, 25, 1e-6);
    EXPECT_TRUE(tweens.isTweening(box));
    wait(0.5);
    EXPECT_EQ(box.bounds(), (Rect{0, 0, 10, 10}));
    EXPECT_FALSE(tweens.isTweening(box));
    EXPECT_EQ(starts, 1);
}

TEST_F(Tweening, ANewerTweenTakesOverOnlyItsOwnPropertiesFromWhereTheyAre) {
    bool olderCompleted = false;
    tweens.to(box, 2, {.x = 200, .y = 200}).ease(Ease::Linear).onComplete([&] { olderCompleted = true; });
    wait(0.5);
    // The older tween has brought x to 50, so the newer one starts there and is at 25 halfway. The
    // older one keeps y and still completes at 2 seconds.
    tweens.to(box, 1, {.x = 0}).ease(Ease::Linear);
    wait(0.5);
    EXPECT_NEAR(box.x, 25, 1);
    wait(1);
    EXPECT_EQ(box.position(), (Point{0, 200}));
    EXPECT_TRUE(olderCompleted);
}

TEST_F(Tweening, EndlessTweensStartOverOrRunBackUntilTheyAreKilled) {
    tweens.to(box, 1, {.x = 100}).ease(Ease::Linear).repeat();
    tweens.to(box, 1, {.y = 100}).ease(Ease::Linear).backAndForth();
    // Both are a quarter into their fourth run: x has started over and is at 25, while y is on its
    // way back, at 100 - 25 = 75. Killing leaves them there.
    wait(3.25);
    tweens.killTweensOf(box);
    wait(1);
    EXPECT_NEAR(box.x, 25, 1e-6);
    EXPECT_NEAR(box.y, 75, 1e-6);
}

TEST_F(Tweening, DelayedCallsRunInOrderUnlessPausedCancelledOrKilled) {
    std::string calls;
    tweens.after(box, 1, [&] { calls += 'a'; });
    tweens.after(box, 1, [&] { calls += 'x'; }).cancel();
    tweens.after(box, 1, [&] {
        calls += 'b';
        // This kills "y", although it is due in the same frame; "c" is made afterwards and
        // survives.
        tweens.killAll();
        tweens.after(box, 1, [&] { calls += 'c'; });
    });
    tweens.after(box, 1, [&] { calls += 'y'; });

    wait(0.5);
    tweens.pauseAll();
    wait(10);
    tweens.resumeAll();
    // Together with the 30 steps before the pause this makes 59; the calls are due at the 60th,
    // and the 10 paused seconds do not count.
    wait(29.0 / 60);
    EXPECT_EQ(calls, "");
    wait(1.0 / 60);
    EXPECT_EQ(calls, "ab");
    wait(1);
    EXPECT_EQ(calls, "abc");
}

}  // namespace
}  // namespace quintara
