/*
 * Checks how energy comes back with the wall clock and how it is bought, on the map and in the
 * dialog above it. The tests put an energy count in the save, start the game, move the device's
 * clock and wait for the next tick of the countdown. The saved life and refillLifeDate are the
 * state behind it all: the date marks the start of the running period, and it is empty once energy
 * is full.
 */
#include "MapFixture.h"
#include "game/consts/Prefs.h"
#include "game/screens/map/AddEnergy.h"

namespace quintara {
namespace {

constexpr int kPeriod = 30 * 60;

class EnergyOnTheMap : public MapFixture {
protected:
    void startWith(int energy) {
        prepareEnergy(*this, energy);
        start();
    }

    /// Moves the wall clock, behind the game's back, to this many seconds into the running period.
    void skipTo(int seconds) { device.unixSeconds = static_cast<double>(anchor() + seconds); }
    // Read from the save on each call, so after a refill skipTo() counts from the new period. It
    // has a meaning only below five energy, while a date is saved.
    std::int64_t anchor() const { return savedPlayer().getInt64("refillLifeDate"); }

    const TextField& countdown() const { return *map().bars->lifeTimerTextfield; }
    AddEnergy& dialog() const { return *main().addEnergyScreen; }
    // Counts the empty pictures and takes them from five: two empty ones mean 3. The dialog must
    // be open.
    int fullSlots() const { return 5 - countPictures(dialog(), textures().energyEmpty); }
};

TEST_F(EnergyOnTheMap, TheCountdownAddsOneEnergyAtATimeAndEndsAtFive) {
    startWith(3);
    skipTo(kPeriod - 3);
    waitUntil([&] { return countdown().text == "+1 in 00:01"; }, 3);

    // However many periods have passed, a tick pays one and begins a whole new period.
    skipTo(3 * kPeriod);
    waitUntil([&] { return map().bars->countEnergy->text == "4"; }, 1.1);
    EXPECT_EQ(countdown().text, "+1 in 30:00");
    EXPECT_EQ(savedPlayer().get("life"), "4");
    EXPECT_EQ(anchor(), device.wallClockMs() / 1000);

    const int saves = fileSystem.renames;
    wait(5);
    EXPECT_EQ(fileSystem.renames, saves) << "counting down writes nothing";

    // Measured from the renewed anchor, so this ends the second period. The fifth energy clears
    // the date and hides the countdown.
    skipTo(kPeriod);
    wait(1.1);
    EXPECT_EQ(savedPlayer().get("life"), "5");
    EXPECT_EQ(savedPlayer().get("refillLifeDate"), "");
    EXPECT_FALSE(countdown().visible);
}

TEST_F(EnergyOnTheMap, TheDialogTakesTheCountdownOverAndHandsItBack) {
    startWith(0);
    tap(map().addEnergyBtn);
    EXPECT_EQ(fullSlots(), 0);
    // Kept to show that the map's own countdown stands still while the dialog counts.
    const std::string stopped = countdown().text;

    skipTo(kPeriod);
    waitUntil([&] { return shows("You have 1\n+1 in 30:00"); }, 1.1);
    EXPECT_EQ(fullSlots(), 1);
    EXPECT_EQ(map().bars->countEnergy->text, "1");
    EXPECT_EQ(countdown().text, stopped);

    // 600 of 1800 seconds are gone, so 20:00 must show as soon as the dialog closes, and two ticks
    // later 19:58.
    skipTo(600);
    tap(dialog().closeBtn);
    EXPECT_EQ(countdown().text, "+1 in 20:00");
    wait(2.2);
    EXPECT_EQ(countdown().text, "+1 in 19:58");
}

TEST_F(EnergyOnTheMap, ARefillForExactlyItsPriceIsSavedAtOnce) {
    setSaved("gems", "75");
    startWith(3);
    tap(map().addEnergyBtn);
    EXPECT_TRUE(shows("REFILL    75"));
    tap(dialog().refillBtn);

    EXPECT_EQ(savedPlayer().get("gems"), "0");
    EXPECT_EQ(savedPlayer().get("life"), "5");
    EXPECT_EQ(savedPlayer().get("refillLifeDate"), "");
    EXPECT_EQ(audio.count("buy"), 2);

    tap(main().energizedScreen->playBtn);
    EXPECT_EQ(fullSlots(), 5);
    EXPECT_TRUE(shows("You have full energy!"));
    // After the refill the same button no longer sells: it reads OK, and a tap closes the dialog.
    EXPECT_TRUE(shows("OK", dialog().refillBtn));
    tap(dialog().refillBtn);
    EXPECT_FALSE(main().addEnergyScreen);
    EXPECT_THAT(texts(map().bars), testing::ElementsAre("5", "0"));
}

TEST_F(EnergyOnTheMap, OneGemTooFewBuysNothingAndTheDialogCountsOn) {
    setSaved("gems", "74");
    startWith(3);
    tap(map().addEnergyBtn);
    tap(dialog().refillBtn);
    EXPECT_TRUE(shows("OUT OF\nGEMS!"));
    // The sound is heard once even when nothing is sold, against twice for a real refill.
    EXPECT_EQ(audio.count("buy"), 1);
    EXPECT_EQ(Prefs::gems(), 74);

    // The dialog goes on counting beneath the notice, from 3 to 4.
    skipTo(kPeriod);
    wait(1.1);
    tap(main().outOfGems->closeBtn);
    EXPECT_EQ(fullSlots(), 4);
    EXPECT_TRUE(canTouch(dialog().refillBtn));
}

TEST_F(EnergyOnTheMap, TheDialogFollowsACatchUpAndNeverSellsEnergyThatIsFull) {
    startWith(1);
    tap(map().addEnergyBtn);
    // Coming back from the background pays for both periods at once, 1 + 2 = 3, unlike a tick,
    // which pays one. The map shows it immediately, the dialog after its next tick.
    background(2 * kPeriod);
    EXPECT_EQ(map().bars->countEnergy->text, "3");
    wait(1.1);
    EXPECT_EQ(fullSlots(), 3);

    // Now 3 + 2 = 5, but the dialog still shows its price. A tap in that gap must close it and
    // leave the 150 gems untouched.
    background(2 * kPeriod);
    ASSERT_TRUE(shows("REFILL    75")) << "until the next tick";
    tap(dialog().refillBtn);
    EXPECT_FALSE(main().addEnergyScreen);
    EXPECT_EQ(Prefs::gems(), 150);
}

}  // namespace
}  // namespace quintara
