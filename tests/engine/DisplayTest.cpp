/*
 * Checks the display tree of a stage by its sizes, hit tests, touches and object lifetimes,
 * without reading back a pixel. The tests hang objects under root, then drive time with wait(),
 * which advances the stage in steps of 1/60 second, and input with stage.touch() or tap(). The
 * lifetime tests dispose parts of the tree while callbacks are still pending on them, and then
 * count what still runs.
 */
#include "StageTest.h"
#include "engine/tween/Timer.h"

namespace quintara {
namespace {

using testing::ElementsAre;
using Display = StageTest;
using Touches = StageTest;
using Lifetimes = StageTest;

TEST_F(Display, SizeComesFromTheBoundsOfAllChildrenThroughPivotRotationAndClip) {
    auto& group = root.add<Sprite>();
    group.add<Quad>(100, 20, 0).x = 10;
    auto& hidden = group.add<Quad>(10, 50, 0);
    // An invisible child still counts: its height of 50 becomes that of the group, while the quad
    // from x = 10 to 110 sets the width.
    hidden.visible = false;
    EXPECT_EQ(group.bounds(), (Rect{0, 0, 110, 50}));

    group.scaleToWidth(220);
    // At scale 2 the group is 220 × 100. Its right edge and the middle of its height go to (300,
    // 300), so the corner lies at 300 - 220 = 80 and 300 - 50 = 250.
    group.place({300, 300}, 1, 0.5);
    EXPECT_EQ(group.bounds(), (Rect{80, 250, 220, 100}));

    group.alignPivot();
    group.rotation = degrees(90);
    EXPECT_NEAR(group.width(), 100, 1e-9);
    // The pivot is in the middle, and half of the width of 110 at scale 2 is 110; the quarter turn
    // points that half upwards.
    EXPECT_NEAR(hidden.stageBounds().y, group.y - 110, 1e-9) << "clockwise: the left end is on top";

    // The clip cuts the united box of 110 × 50 and not each child: neither child reaches this
    // corner, yet 10 × 10 remain.
    group.clipRect = Rect{100, 40, 500, 500};
    EXPECT_EQ(group.localBounds(), (Rect{100, 40, 10, 10}));
}

TEST_F(Display, AClipLoopsOrEndsOnItsLastFrameAndStandsStillWithTheStage) {
    const Frames frames{blank(1, 1), blank(2, 1), blank(3, 1)};
    // Three frames at 6 a second last half a second, which is 30 steps of wait().
    auto& looping = root.add<MovieClip>(frames, 6);
    auto& single = root.add<MovieClip>(frames, 6);
    single.loop = false;
    int completions = 0;
    single.completed.listen(root, [&] { ++completions; });
    looping.play();
    single.play();

    wait(29.0 / 60);
    EXPECT_EQ(completions, 0);
    // The second spent while stopped must not count, so the 30th step, which completes the single
    // clip, comes after start().
    stage.stop();
    wait(1);
    stage.start();
    wait(1.0 / 60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(looping.width(), 1);
    // 40 more steps make 70, or 7 clip frames; 7 mod 3 = 1 puts the looping clip on its second
    // picture, of width 2.
    wait(4.0 / 6);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(looping.width(), 2);
    EXPECT_EQ(single.width(), 3);
}

TEST_F(Display, AnAtlasGivesSequencesInNameOrderAndRefusesACutPage) {
    // The length is given because the bytes contain zeros, at which a plain literal would end.
    // This header needs 32 bytes after it, so 31 are refused.
    const std::string header("\x13\xAB\xA1\x5C\x04\x04\x01\x08\0\0\x04\0\0\x01\0\0", 16);
    EXPECT_FALSE(Texture::fromCompressed(std::make_shared<std::string>(header + std::string(31, 0))));
    const auto page = Texture::fromCompressed(std::make_shared<std::string>(header + std::string(32, 0)));
    ASSERT_TRUE(page);

    const auto atlas = Atlas::create(*page, R"(<atlas><region name="run0010" fullWidth="10"/>
        <region name="run0002" fullWidth="2"/><region name="rut" fullWidth="7"/></atlas>)");
    const auto hasWidth = [](double width) { return testing::Field(&Texture::width, width); };
    // The regions stand in the other order in the XML, and "rut" does not share the prefix. A
    // single region needs its full name, so "run" finds none.
    EXPECT_THAT(atlas->regions("run"), ElementsAre(hasWidth(2), hasWidth(10)));
    EXPECT_FALSE(atlas->region("run"));
}

TEST_F(Touches, TheTopmostTouchableObjectIsHitWhateverItsOpacity) {
    auto& below = root.add<Quad>(100, 100, 0);
    auto& group = root.add<Sprite>();
    auto& above = group.add<Quad>(100, 100, 0);
    above.alpha = 0;
    EXPECT_EQ(stage.hitTest({50, 50}), &above);

    // The point at x = 50 is now outside the clip of 40, so the hit falls through to the quad
    // below.
    group.clipRect = Rect{0, 0, 40, 100};
    EXPECT_EQ(stage.hitTest({50, 50}), &below);
    group.touchable = false;
    EXPECT_EQ(stage.hitTest({10, 50}), &below);
    below.visible = false;
    EXPECT_EQ(stage.hitTest({10, 50}), nullptr);
}

TEST_F(Touches, ATouchKeepsItsTargetAndBubblesEvenWhenThatIsHiddenOrGone) {
    auto& group = root.add<Sprite>();
    auto& target = group.add<Quad>(100, 100, 0);
    group.name = "group";
    target.name = "target";
    std::vector<std::string> heard;
    for (DisplayObject* object : std::initializer_list<DisplayObject*>{&group, &target}) {
        object->touched.listen(root, [&heard, object](const TouchEvent& event) {
            heard.push_back(object->name + " of " + event.target->name);
        });
    }

    stage.touch(TouchPhase::Began, {10, 10});
    target.visible = false;
    // The target is hidden and the point far outside it, but the touch stays with the object it
    // began on.
    stage.touch(TouchPhase::Moved, {500, 500});
    target.dispose();
    wait(0.1);
    // With the target disposed, its former parent becomes the target, hence "group of group". The
    // move after the end belongs to no touch and is heard by nobody.
    stage.touch(TouchPhase::Ended, {500, 500});
    stage.touch(TouchPhase::Moved, {10, 10});
    EXPECT_THAT(heard, ElementsAre("target of target", "group of target", "target of target",
                                   "group of target", "group of group"));
}

TEST_F(Lifetimes, AHandlerMayDisposeItsOwnScreenAndNothingOfThatScreenRunsAgain) {
    static const Frames frames{blank(9, 9)};
    using Handler = std::function<void()>;
    // Each entry is one way for the engine to call a handler that belongs to the sprite; the loop
    // below puts all of them through the same test.
    const std::map<std::string, std::function<void(Sprite&, Handler)>> sources = {
        {"touch", [&](Sprite& s, Handler h) { s.touched.listen(s, [h](const TouchEvent&) { h(); }); }},
        {"tween", [&](Sprite& s, Handler h) { s.tweens().to(s, 0.1, {.alpha = 0}).onComplete(h); }},
        {"delayed call", [&](Sprite& s, Handler h) { s.tweens().after(s, 0.1, h); }},
        {"load",
         [&](Sprite& s, Handler h) { stage.loader().loadFile(s, storage, "x", [h](const auto&) { h(); }); }},
        {"clip", [&](Sprite& s, Handler h) {
             auto& clip = s.add<MovieClip>(frames, 10);
             clip.loop = false;
             clip.completed.listen(s, h);
             clip.play();
         }}};

    for (const auto& [name, source] : sources) {
        auto& screen = root.add<Sprite>();
        auto& child = screen.add<Sprite>();
        child.add<Quad>(100, 100, 0);
        const Ref<Sprite> link = child;
        int calls = 0;
        const Handler handler = [&] {
            ++calls;
            screen.dispose();
            // Still safe to use, and whatever is begun now is stillborn.
            auto& late = screen.add<Sprite>();
            late.tweens().after(late, 0, [&] { ++calls; });
        };
        // Registered twice, so that a second call is still pending when the first one disposes the
        // screen; a count of 2 would mean that it ran.
        source(child, handler);
        source(child, handler);

        tap({5, 5});
        wait(1);
        EXPECT_EQ(calls, 1) << name;
        EXPECT_FALSE(link) << name;
        EXPECT_TRUE(root.children().empty()) << name;
    }
}

TEST_F(Lifetimes, AnObjectMovedToAnotherParentOutlivesItsFirstOne) {
    auto& first = root.add<Sprite>();
    auto& moved = first.add<Quad>(1, 1, 0);
    moved.tweens().to(moved, 1, {.x = 10});
    // The new parent must take over the object together with its running tween, which reaches x =
    // 10 after the first parent is gone.
    root.add<Sprite>().moveToTop(moved);
    first.dispose();
    wait(1);
    EXPECT_EQ(moved.x, 10);
}

TEST_F(Lifetimes, ATimerTicksWithoutDriftAndStartsItsPeriodAfresh) {
    int ticks = 0;
    Timer timer(root, 1, [&] { ++ticks; });
    timer.start();
    // 1000 × 0.0305 = 30.5 seconds, so 30 ticks are due and half a period is left over.
    for (int frame = 0; frame < 1000; ++frame) stage.advance(0.0305);
    EXPECT_EQ(ticks, 30);

    // The half period left over must be dropped: if it were kept, a tick would come 0.5 seconds
    // after the restart, within the 0.9 waited.
    timer.stop();
    wait(5);
    timer.start();
    wait(0.9);
    EXPECT_EQ(ticks, 30);
    wait(0.1);
    EXPECT_EQ(ticks, 31);
}

}  // namespace
}  // namespace quintara
