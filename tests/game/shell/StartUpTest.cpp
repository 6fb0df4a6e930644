/*
 * Checks what happens between the launch and the first screen, and what the saved document and the
 * stored files look like afterwards. launch() returns while the game is still loading, so a test
 * can stop at a given percentage, while start() goes on until it is ready. Expected values are
 * mostly read back from storage, because what survives a run counts here. Damaged files, failing
 * storage and trips to the background are brought about through the fake device and file system.
 */
#include <climits>

#include "GameTest.h"
#include "game/consts/DefaultPrefs.h"
#include "game/consts/Prefs.h"
#include "game/items/UITextures.h"

namespace quintara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StartUp : public GameTest {
protected:
    // The file must exist, since the result is dereferenced without a check.
    std::string stored(const std::string& path) const { return **storage.read(path); }
    std::string savedText() const { return stored(Prefs::prefsFileName); }
    std::int64_t now() const { return device.wallClockMs() / 1000; }
};

TEST_F(StartUp, TheFirstRunCountsUpInstallsTheGameAndStartsTheMusic) {
    launch();
    std::vector<std::string> progress;
    waitUntil([&] {
        const auto shown = texts(&stage().nativeLayer());
        // The condition runs again and again while time passes, so a text is recorded only when it
        // differs from the last one.
        if (!shown.empty() && (progress.empty() || progress.back() != shown[0])) progress.push_back(shown[0]);
        return application().isReady();
    });

    EXPECT_THAT(progress, ElementsAre("loading...0%", "loading... 5%", "loading... 15%", "loading... 25%",
                                      "loading... 35%", "loading... 45%", "loading... 55%", "loading... 65%",
                                      "loading... 75%", "loading... 90%", "loading... 95%", "loading... 96%",
                                      "loading... 98%", "loading...100%"));
    EXPECT_EQ(savedText(), defaultPrefs().toFileText());
    EXPECT_EQ(*storage.list("levels"), *package.list("levels"));
    EXPECT_THAT(audio.started(), ElementsAre("music"));
    EXPECT_TRUE(device.awake);
    EXPECT_TRUE(ads.key);
    EXPECT_EQ(analytics.version, "1.0.0");
    EXPECT_TRUE(network.requests.empty()) << "a plain build contacts nobody";
}

TEST_F(StartUp, TheDefaultDocumentIsComplete) {
    start();
    std::map<std::string, int> goals;
    int challenges = 0;
    for (const Xml& level : savedPlayer().children("level")) {
        ++goals[level.get("goals")];
        challenges += level.child("info").child("challenge") ? 1 : 0;
        EXPECT_EQ(level.getFlag("currentLevel"), level.get("num") == "1");
        // Level 1 is the single open level and also the current one; the comparison fails for a
        // second open level as well as for a closed first one.
        EXPECT_EQ(level.get("type") == "open", level.get("num") == "1");
    }
    // These counts add up to 140, one goal for each level.
    const std::map<std::string, int> expected = {{"dirt", 26},        {"crown", 20},      {"submarine", 20},
                                                 {"collectFish", 19}, {"doubleDirt", 17}, {"points", 16},
                                                 {"conch", 16},       {"shark", 6}};
    EXPECT_EQ(goals, expected);
    EXPECT_EQ(challenges, 20);
    EXPECT_EQ(saved().child("options").children().size(), 39);

    for (const auto& [block, questions] : {std::pair{"faq1", 4}, {"faq2", 4}, {"faq3", 5}, {"faq4", 6}}) {
        const std::string text = saved().child(block).text();
        // A tab marks each question in the text, so counting tabs counts questions.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), questions) << block;
    }
}

TEST_F(StartUp, EveryTextureIsInThePackageAndEverySequenceMoves) {
    start();
// The list included below expands into one expectation per entry, so a texture added there is
// checked without touching this test. The macros must be defined before the include.
#define PICTURE(page, field, name) EXPECT_TRUE(textures().field) << name;
#define SEQUENCE(page, field, prefix) EXPECT_GE(textures().field.size(), 8) << prefix;
#include "game/items/TextureList.inc"
}

TEST_F(StartUp, ALaterRunKeepsTheDocumentWithWhatItDoesNotKnowAndTheStoredLevels) {
    editSave([](const Xml& prefs) {
        prefs.child("player").set("gems", 7);
        // Written with a capital on purpose: the value must count as off and still be kept as it
        // is.
        prefs.child("player").set("music", "True");
        prefs.append("fromANewerVersion").set("a", "b");
    });
    ASSERT_TRUE(storage.write("levels/1.selklvl", "updated"));
    const std::string before = savedText();
    start();
    EXPECT_TRUE(audio.started().empty()) << "only \"true\" is true";
    quit();
    // The comparison is of the whole text, so dropping the unknown element or tidying up the
    // "True" would fail it.
    EXPECT_EQ(savedText(), before);
    EXPECT_EQ(stored("levels/1.selklvl"), "updated");
}

TEST_F(StartUp, EnergyIsCaughtUpByWholePeriodsKeepingThePhase) {
    // Stands for "no time stamp", which stamp() turns into an empty attribute.
    constexpr std::int64_t kNone = INT64_MIN;
    const struct {
        int life;
        std::int64_t age;
        int lifeAfter;
        // A life takes 1800 seconds. An age of 2000 holds one whole period: 3 lives become 4 and
        // the remaining 200 seconds still count. An age of 3610 holds two, which fills up to 5 and
        // removes the stamp. Without a stamp the lives are filled at once, while full lives or a
        // stamp in the future change nothing. INT_MIN shows that the room left up to 5 is not
        // computed in a way that overflows.
        std::int64_t ageAfter;
    } cases[] = {{3, 3610, 5, kNone},
                 {3, 2000, 4, 200},
                 {2, 4500, 4, 900},
                 {2, kNone, 5, kNone},
                 {5, 9000, 5, 9000},
                 {1, -500, 1, -500},
                 {INT_MIN, 1800, INT_MIN + 1, 0}};

    device.unixSeconds = 5e9;  // Past the end of 32-bit time.
    for (const auto& c : cases) {
        // Captures the time once, so the stamp written and the stamp expected share the same base
        // even though the clock moves during the launch.
        const auto stamp = [at = now()](std::int64_t age) {
            return age == kNone ? "" : std::to_string(at - age);
        };
        setSaved("life", std::to_string(c.life));
        setSaved("refillLifeDate", stamp(c.age));
        launch();
        // The lives are caught up and saved by this point, so killing the game here must not lose
        // them.
        waitUntil([&] { return shows("loading... 15%"); });
        kill();
        EXPECT_EQ(savedPlayer().getInt("life"), c.lifeAfter) << c.life << " " << c.age;
        EXPECT_EQ(savedPlayer().get("refillLifeDate"), stamp(c.ageAfter)) << c.life << " " << c.age;
    }
}

TEST_F(StartUp, TheBackgroundSavesFreezesAndSilencesAndTheReturnCatchesUp) {
    setSaved("life", "1");
    setSaved("refillLifeDate", std::to_string(now()));
    start();
    main().showMessage();
    Prefs::addGems(1);

    application().deactivate();
    // The gem was added in memory, and going to the background is what has to write it: 150 plus
    // 1.
    EXPECT_EQ(savedPlayer().getInt("gems"), 151);
    EXPECT_TRUE(audio.sounding().empty());
    wait(10);
    // Ten seconds pass in the background, yet the message stays up because game time stands still.
    EXPECT_TRUE(main().comingSoonScreen);

    device.unixSeconds += 3600;
    audio.clear();
    application().activate();
    // 3600 seconds are two periods, so 1 life becomes 3.
    EXPECT_EQ(savedPlayer().getInt("life"), 3);
    EXPECT_THAT(audio.started(), ElementsAre("music"));
    // The message still has its 2.3 seconds to go, so the time spent in the background was not
    // deducted.
    EXPECT_NEAR(waitUntil([&] { return !main().comingSoonScreen; }), 2.3, 0.02);
}

TEST_F(StartUp, TheBackgroundChangesNothingWhileTheAtlasesLoad) {
    launch();
    waitUntil([&] { return shows("loading... 25%"); });
    // Renames stand for saves here, as a save puts its finished file in place by renaming it.
    const int writes = fileSystem.renames;
    application().deactivate();
    EXPECT_EQ(fileSystem.renames, writes);
    // Loading goes on in the background and completes without activate() being called.
    waitUntil([&] { return application().isReady(); });
}

TEST_F(StartUp, ADamagedFileIsKeptAsideAndThePlayerIsToldOnce) {
    const std::string notice = "Your save was damaged.\nA new game has begun.";
    // The second content is well-formed but has no player, which counts as damage too. Its name
    // ends in -2 because the first kept file already has the plain one, and both must survive.
    for (const auto& [content, keptAs] : {std::pair{"<prefs><player gems=", "prefsMirt1.xml.damaged"},
                                          {"<prefs/>", "prefsMirt1.xml.damaged-2"}}) {
        ASSERT_TRUE(storage.write(Prefs::prefsFileName, content));
        start();
        EXPECT_TRUE(shows(notice));
        EXPECT_EQ(stored(keptAs), content);
        EXPECT_EQ(savedPlayer().getInt("gems"), 150);
        // The new game has been saved as a sound document, so the next start has nothing to
        // report.
        restart();
        EXPECT_FALSE(shows(notice));
        quit();
    }
}

TEST_F(StartUp, ADamagedFileThatCannotBeMovedIsNotWrittenOver) {
    ASSERT_TRUE(storage.write(Prefs::prefsFileName, "precious"));
    // Fails the first rename and lets later ones through, so a save attempted afterwards would
    // succeed and destroy the old content. std::exchange returns the old flag and clears it.
    fileSystem.fails = [first = true](std::string_view call) mutable {
        return call == "rename" && std::exchange(first, false);
    };
    launch();
    wait(5);
    quit();
    EXPECT_EQ(savedText(), "precious");
}

TEST_F(StartUp, MissingRecordsAndOptionsComeFromTheDefaultDocumentInTheirPlaces) {
    ASSERT_TRUE(
        storage.write(Prefs::prefsFileName, R"(<prefs><player life="5"><level num="3" star="2"/></player>
        <options><option type="zone_price" value="1"/></options></prefs>)"));
    start();
    const auto levels = savedPlayer().children("level");
    ASSERT_EQ(levels.size(), 140);
    // Level 3 was the one record in the file, so the others must be filled in before and after it,
    // in order.
    for (int i = 0; i < 140; ++i) ASSERT_EQ(levels[i].getInt("num"), i + 1);
    EXPECT_EQ(savedLevel(3).getInt("star"), 2);
    // The option in the file keeps its own value, while the life period missing from it comes from
    // the defaults.
    EXPECT_EQ(Prefs::option("zone_price"), 1);
    EXPECT_EQ(Prefs::restoreLifeSec, 1800);
}

TEST_F(StartUp, AFileThatCannotBeReadStopsItWithTheNameAndTheReason) {
    const auto expectStop = [&](const std::string& report) {
        launch();
        wait(10);
        EXPECT_FALSE(application().isReady());
        // The report must be the one text on the stage, so nothing of the game may have been shown
        // beside it.
        EXPECT_THAT(texts(), ElementsAre(HasSubstr(report)));
        EXPECT_TRUE(device.logged(report)) << report;
        quit();
    };
    package.replaced = {{"xmls/selkShop.xml", "<items>"}};
    expectStop("xmls/selkShop.xml: Start-end tags mismatch");
    package.replaced = {{"atfs/tex6.atf", std::nullopt}};
    expectStop("atfs/tex6.atf: No such file");
    package.replaced = {{"atfs/tex2.atf", "junk"}};
    expectStop("atfs/tex2.atf: Not an ASTC");

    package.replaced.clear();
    std::filesystem::remove(folder.path() / Prefs::prefsFileName);
    // A folder under the file's name exists but cannot be read as a file. The game must stop and
    // not treat this as a first run.
    std::filesystem::create_directory(folder.path() / Prefs::prefsFileName);
    expectStop("prefsMirt1.xml: Not a file");
}

TEST_F(StartUp, WhicheverStepOfASaveFailsTheFileIsWholeAndTheNextSaveMakesUpForIt) {
    start();
    // Each round lets a different file system call of the save fail, beginning with the first,
    // until a save gets through with no call left to fail.
    for (int failing = 0;; ++failing) {
        const int before = savedPlayer().getInt("gems");
        int step = 0;
        fileSystem.fails = [&](std::string_view) { return step++ == failing; };
        device.logLines.clear();
        Prefs::addGems(1);
        application().deactivate();
        fileSystem.fails = nullptr;
        // With six calls, for example, step ends at 6; once failing is 6 as well, no call was hit
        // and the whole sequence has been covered.
        if (step <= failing) {
            EXPECT_GE(failing, 6) << "open, writes, sync, rename, and the folder's sync";
            break;
        }
        // Either value is right: a failure before the rename leaves the old file, one after it
        // leaves the new file in place.
        EXPECT_THAT(savedPlayer().getInt("gems"), testing::AnyOf(before, before + 1)) << "step " << failing;
        EXPECT_TRUE(device.logged("Cannot save prefsMirt1.xml: No space left"));
        application().activate();
        // Coming back saves again, so the gem is on disk without having to be added a second time.
        EXPECT_EQ(savedPlayer().getInt("gems"), before + 1);
    }
}

TEST_F(StartUp, TheDeviceClassComesFromTheModel) {
    // The model counts only after "iPhone OS", so an iPad named in a Linux string is ignored.
    // iPhone10,3 guards against taking a longer model number for one of the matching ones.
    const struct {
        const char* os;
        bool ipad, iphone5;
    } cases[] = {{"iPhone OS 8.1 iPad3,1", true, false},    {"iPhone OS 9 iPad6,7", true, false},
                 {"iPhone OS 7 iPhone6,1", false, true},    {"iPhone OS 7 iPhone5,2", false, true},
                 {"iPhone OS 11 iPhone10,3", false, false}, {"iPhone OS 7 iPod5,1", false, false},
                 {"Linux 3.4 on iPad3,1", false, false},    {"iPhone OS", false, false}};
    for (const auto& c : cases) {
        device.screen.os = c.os;
        launch();
        wait(0.3);
        // Both flags outlast a launch, so each launch has to set the two of them again.
        EXPECT_EQ(std::pair(Prefs::ipad, Prefs::iphone5), std::pair(c.ipad, c.iphone5)) << c.os;
        kill();
    }
}

}  // namespace
}  // namespace quintara
