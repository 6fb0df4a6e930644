/*
 * Checks the settings screen and the FAQ opened from it. Volumes set with the sliders are heard at
 * once but reach the save only when the screen closes, so the tests look at the playing sounds
 * first and at the saved file before and after closing. The FAQ test scrolls to the end of the
 * list and looks for its last line there.
 */
#include "game/screens/settings/Settings.h"

#include "GameTest.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/controls/Slider.h"
#include "game/consts/Prefs.h"
#include "game/screens/map/Levels.h"
#include "game/screens/settings/FAQ.h"

namespace quintara {
namespace {

class SettingsScreen : public GameTest {
protected:
    Settings& openSettings() {
        tap(main().levelsScreen->settingsBtn);
        return *main().settingsScreen;
    }

    // Drags from the middle of the slider to a share of its width: 0 is the left end, 1 the right.
    // Values beyond these test the limits.
    void slide(const Slider& slider, double across) {
        drag(centerOf(slider), slider.stageBounds().at(across, 0.5));
        frame();
    }
};

TEST_F(SettingsScreen, TheSlidersActAtOnceAndAreSavedOnClosing) {
    // A saved fraction is cut off, not rounded: 30.9 shows as 30.
    setSaved("musicVolume", "30.9");
    start();
    const Settings& screen = openSettings();
    EXPECT_EQ(screen.sliderMusic->value(), 30);
    EXPECT_EQ(screen.sliderSound->value(), 50);

    slide(*screen.sliderMusic, 1.1);
    slide(*screen.sliderSound, -0.1);
    EXPECT_EQ(audio.sounding().front().volume, 1) << "the music";
    // An effect keeps the volume it began with, here the 50 of before; the cancel sound further
    // down starts at 0.
    EXPECT_EQ(audio.sounding().back().volume, 0.5) << "the effect that began before";
    EXPECT_EQ(savedPlayer().get("musicVolume"), "30.9");

    tap(screen.closeBtn);
    EXPECT_FALSE(main().settingsScreen);
    EXPECT_EQ(audio.sounding().back().name, "cancel");
    EXPECT_EQ(audio.sounding().back().volume, 0);
    EXPECT_EQ(savedPlayer().get("musicVolume"), "100");
    EXPECT_EQ(savedPlayer().get("soundsVolume"), "0");
}

TEST_F(SettingsScreen, TheFaqScrollsToItsLastLineAndLeavesSettingsOpen) {
    editSave([](const Xml& prefs) {
        // An empty text among the questions must not stop the list from reaching the last one.
        prefs.child("faq2").setText("");
        prefs.child("faq4").setText("The end");
    });
    start();
    tap(openSettings().faqBtn);
    EXPECT_EQ(audio.count("help"), 1);

    const Point middle = stage().localBounds().center();
    application().wheel(middle.x, middle.y, 1000);
    wait(2);
    const DisplayObject* list = stage().hitTest(middle);
    while (!dynamic_cast<const ScrollContainer*>(list)) list = list->parent();
    // Probes just above the lower edge of the list, where the last line must stand once the
    // scrolling is over.
    const auto* last = dynamic_cast<TextField*>(stage().hitTest(list->stageBounds().at(0.5, 0.99)));
    ASSERT_TRUE(last);
    EXPECT_THAT(last->text, testing::StartsWith("The end"));

    tap(main().faqScreen->closeBtn);
    EXPECT_FALSE(main().faqScreen);
    EXPECT_TRUE(canTouch(main().settingsScreen->closeBtn));
}

}  // namespace
}  // namespace quintara
