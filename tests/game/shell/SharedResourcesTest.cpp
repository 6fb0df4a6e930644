/*
 * Checks the parts that screens share: sound channels and volumes, the look and sound of buttons,
 * and overlays on top of changing screens. The tests start the game, touch it as a player would,
 * and then read a recording that lists sounds from the oldest to the newest. The fixture aliases
 * only give the suites their own names; they have the same class behind them.
 */
#include "GameTest.h"
#include "game/screens/aquarium/FishesOrbanel.h"
#include "game/screens/map/Levels.h"
#include "game/screens/overlays/Loading.h"
#include "game/screens/overlays/NoInternetScreen.h"
#include "game/tools/Sounds.h"

namespace quintara {
namespace {

using testing::ElementsAre;
using Sound = GameTest;
using Buttons = GameTest;
using Overlays = GameTest;

// Minutes are not carried into hours: 6001 seconds are 100 times 60 plus 1, hence "100:01". A
// negative time is shown as zero.
TEST(Countdown, ShowsMinutesWithoutLimitAndNothingBelowZero) {
    for (const auto& [seconds, text] :
         {std::pair{0, "00:00"}, {59, "00:59"}, {6001, "100:01"}, {-3, "00:00"}}) {
        EXPECT_EQ(Utils::convertIntToTime(seconds), text);
    }
}

TEST_F(Sound, TheOldestEffectMakesWayOnlyWhileAllChannelsSound) {
    // Without music the channels belong to the effects alone, which keeps the count below exact.
    setSaved("music", "false");
    start();
    for (const std::string_view effect : Sounds::kEffects) {
        EXPECT_TRUE(package.exists(Sounds::effectSound(effect))) << effect;
        playSFX(effect);
    }
    // An unknown name must neither start a sound nor push out one that is playing.
    playSFX("../no such effect");
    ASSERT_EQ(audio.sounding().size(), 25);
    // With 25 effects left and index 7 at the front, exactly the seven started first have given
    // way.
    EXPECT_EQ(audio.sounding().front().name, Sounds::kEffects[7]);

    KestrinSounds::getInstance().playSFX("win", 5);
    wait(2);
    // 24 clicks and the "win" that still sounds fill the 25 channels exactly, so nothing has to
    // make way unless ended effects were still counted.
    for (int i = 0; i < 24; ++i) playSFX("click");
    EXPECT_EQ(audio.sounding().front().name, "win") << "the effects that have ended take no channel";
}

TEST_F(Sound, TracksSwitchAndVolumesReachMusicAtOnceAndEffectsFromThenOn) {
    setSaved("musicVolume", "63.5");
    start();
    KestrinSounds& sounds = KestrinSounds::getInstance();
    const auto is = [](const char* name, double volume) {
        return testing::FieldsAre(name, testing::DoubleEq(volume), testing::_);
    };
    sounds.playMusic();
    playSFX("buy");
    // The saved 63.5 percent loses its fraction and becomes 0.63.
    EXPECT_THAT(audio.sounding(), ElementsAre(is("music", 0.63), is("buy", 0.5)));

    sounds.musicVolume(20);
    sounds.soundVol = 1;
    playSFX("star");
    // The running track follows its new volume at once, while "buy" keeps the 0.5 it was started
    // with and only "star" gets the new one.
    EXPECT_THAT(audio.sounding(), ElementsAre(is("music", 0.2), is("buy", 0.5), is("star", 1)));

    sounds.stopAllSFX();
    sounds.changeMusic(MusicType::GAME_MUSIC);
    background(1);
    EXPECT_THAT(audio.sounding(), ElementsAre(is("game_music", 0.2)));
}

TEST_F(Sound, TheGateSilencesEffectsAndTheSingletonsRefuseASecond) {
    setSaved("sounds", "false");
    start();
    playSFX("click");
    EXPECT_THAT(audio.started(), ElementsAre("music"));
    // The started game already holds one instance of each, so constructing another has to throw.
    EXPECT_THROW(KestrinSounds(), std::logic_error);
    EXPECT_THROW(UITextures(), std::logic_error);
}

TEST_F(Sound, LeavingTheAquariumCutsItsEffectsShortHalfASecondLaterAndLeavingTheMapDoesNot) {
    start();
    const auto clicks = [&] {
        return std::ranges::count(audio.sounding(), std::string("click"), &RecordedAudio::Playing::name);
    };
    tap(main().levelsScreen->shopBtn);
    wait(0.6);
    EXPECT_EQ(clicks(), 1) << "the map's TANK";

    // Lets the map's click run out, so the counts below can only find the one from PLAY.
    wait(1);
    tap(main().fishesSelk->playBtn);
    wait(0.45);
    EXPECT_EQ(clicks(), 1) << "the aquarium's PLAY";
    // The two waits bracket the cut: the click still sounds after 0.45 seconds and is gone after
    // 0.55.
    wait(0.1);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(Buttons, APressShowsAndSoundsAndALiftAnywhereRestoresTheLook) {
    start();
    for (const auto& [type, effect] : {std::pair{ButtonsType::ORANGE, "click"},
                                       {ButtonsType::RED, "cancel"},
                                       {ButtonsType::CLOSE, "cancel"}}) {
        auto& button = main().add<MenuButtons>(type, 100);
        // A child as wide as the button makes the pressed scale measurable: its bounds shrink to
        // nine tenths around an unmoved centre.
        auto& content = button.addBuyBtnSprite().add<Quad>(button.width(), 100, 0);
        const Rect atRest = content.stageBounds();
        audio.clear();

        press(centerOf(button));
        EXPECT_TRUE(button.isActive());
        EXPECT_NEAR(content.stageBounds().width, 0.9 * atRest.width, 1e-6);
        EXPECT_NEAR(centerOf(content).x, atRest.center().x, 1e-6);
        // Moves the finger off the button first, since the look must come back wherever the finger
        // is lifted.
        moveTo({600, 900});
        release();
        EXPECT_FALSE(button.isActive());
        EXPECT_EQ(content.stageBounds(), atRest);
        EXPECT_THAT(audio.started(), ElementsAre(effect));
        button.dispose();
    }
}

TEST_F(Buttons, AChosenButtonStaysPressedAndSilent) {
    start();
    auto& button = main().add<MenuButtons>(ButtonsType::TANK1, 100);
    audio.clear();
    button.active();
    tap(&button);
    EXPECT_TRUE(button.isActive());
    EXPECT_EQ(audio.count("click"), 0);

    button.deactive();
    press(centerOf(button));
    // Unlike the types in the test above, this one does not become active by a press alone,
    // although it clicks again.
    EXPECT_FALSE(button.isActive());
    EXPECT_EQ(audio.count("click"), 1);
}

TEST_F(Overlays, AnOverlayCoversWhatIsBelowAndRefusesASecondCopy) {
    start();
    const std::size_t screens = main().children().size();
    main().showNoInternetScreen();
    main().showNoInternetScreen();
    main().showMessage();
    // This tap lands on the message lying over the overlay, so the button beneath must not react.
    tap(main().noInetScreen->tryBtn);
    EXPECT_TRUE(main().noInetScreen);

    waitUntil([&] { return !shows("COMING SOON!"); });
    tap(main().noInetScreen->tryBtn);
    // Returning to the first count shows that the second call added no copy, which would still be
    // there after one tap.
    EXPECT_EQ(main().children().size(), screens);
}

TEST_F(Overlays, AnOverlayThatOutlivesAChangeOfScreenStaysWithinReach) {
    start();
    main().showNoInternetScreen();
    for (const auto show : {&Main::showGame, &Main::showFishesSelkScreen, &Main::showLevels}) {
        (main().*show)();
        // Gives the change of screen time to finish, after which the new screen could lie above
        // the overlay.
        wait(1);
        EXPECT_TRUE(canTouch(main().noInetScreen->tryBtn));
    }
}

}  // namespace
}  // namespace quintara
