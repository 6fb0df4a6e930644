/*
 * Runs the game against prepared server answers and checks what a content update changes in the
 * saved document, the stored level files and the map's turning arrows. An update begins with a
 * check request; the content document and a chain of level files are then fetched independently of
 * each other. The saved version moves on only when both have arrived, so an update that was cut
 * short is fetched anew. A test first sets the answers, then starts the game and lets the requests
 * settle, and the fixture's helpers read the outcome from storage and from the map screen.
 */
#include "game/tools/Updates.h"

#include "GameTest.h"
#include "devserver/Routes.h"
#include "game/consts/Prefs.h"
#include "game/screens/aquarium/FishesOrbanel.h"
#include "game/screens/level/LevelFile.h"
#include "game/screens/map/Levels.h"
#include "game/screens/settings/News.h"
#include "harness/AquariumPlay.h"
#include "harness/FlowPlay.h"
#include "harness/MapPlay.h"
#include "harness/Online.h"

namespace quintara {
namespace {
using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* kCheck = "/mirt/api/check_update.php";
constexpr const char* kContent = "/mirt/api/load_update.php";
constexpr const char* kLevels = "/mirt/levels/";

// The result is a handle on the element inside the document, so setting an attribute on it changes
// content itself, although both are const.
Xml levelIn(const Xml& content, const char* num) {
    return content.child("levels").find("level", "num", num);
}

class ContentUpdate : public GameTest {
protected:
    // Serves the package's level 1 for the whole levels folder, marked with an extra edition
    // attribute. The mark is what levelsReplaced() looks for, so a test that restores the normal
    // answer cannot use that count.
    ContentUpdate() {
        const Xml level = *Xml::parse(**package.read(LevelFile::path(1)));
        level.set("edition", "new");
        online.answer(kLevels, level.toFileText());
    }

    /// Starts the game and lets the update run as far as it gets.
    void update() {
        // The old run has to end before the lists are cleared; otherwise its last requests and log
        // lines could be taken for those of the new run.
        kill();
        network.requests.clear();
        device.logLines.clear();
        start();
        online.settle();
    }

    int levelsReplaced() const {
        int count = 0;
        for (int level = 1; level <= kLevelCount; ++level) {
            const auto file = storage.read(LevelFile::path(level));
            // A file that is not in storage counts as not replaced, since && stops before the
            // parse.
            count += file && Xml::parse(**file)->get("edition") == "new";
        }
        return count;
    }

    // Lets a quarter of a second pass to compare two rotations, so asking also moves the game on.
    // The map screen must be open.
    bool indicatorTurns() {
        const double before = main().levelsScreen->connectArrows->rotation;
        wait(0.25);
        return main().levelsScreen->connectArrows->rotation != before;
    }

    /// Lets the level chain end while the content answer is held back, then goes to the aquarium and back
    /// to the map, which starts the next update. Its check is held back too.
    void endTheChainBeforeTheContentAndShowTheMapAgain() {
        online.held = kContent;
        start();
        // The flag falls when the level chain ends, even though the content answer is still
        // outstanding. That gap is what allows a second update to start beside the first.
        waitUntil([] { return !Updates::isAcive; });
        ASSERT_EQ(levelsReplaced(), kLevelCount);
        ASSERT_FALSE(indicatorTurns());
        // Widening the hold from the content path to the whole api folder keeps the first answer
        // back and also catches the check that the map is about to send.
        online.held = "/mirt/api/";
        network.requests.clear();

        enterAquarium(*this);
        tap(main().fishesSelk->playBtn);
        ASSERT_TRUE(main().levelsScreen);
        // The check still reports version 0: the level files are in place, but the content has not
        // been merged.
        ASSERT_THAT(online.requested(""), ElementsAre(std::string(kCheck) + "?v=0"));
        // Narrowing the hold to the check releases the first update's content while the second
        // update is still waiting.
        online.held = kCheck;
    }

    Online online{*this};
};

TEST_F(ContentUpdate, ReplacesTheContentAndLeavesTheProgress) {
    editSave([](const Xml& prefs) {
        const Xml level = prefs.child("player").child("level");
        level.set("star", 2);
        level.set("highScore", 4321);
        level.setFlag("challengeDone", true);
        prefs.child("player").set("gems", 77);
    });
    // One run without an update lets the game write whatever it writes by itself. The saved result
    // is then a baseline that differs from the later outcome by the update alone.
    online.withoutUpdate();
    update();
    quit();
    const Xml expected = saved();
    online.restore(kCheck);

    const Xml content = contentDocument();
    content.set("version", "2 b&c");
    // The content says 0 stars while the save has 2, so a merge that copied progress fields would
    // show up in the final comparison.
    levelIn(content, "1").set("star", 0);
    // Applies the same edits to the content sent and to the document expected, so the two cannot
    // drift apart. The level is passed separately because it lies under levels in one and under
    // player in the other.
    for (const auto& [root, level] :
         {std::pair{content, levelIn(content, "1")}, {expected, expected.child("player").child("level")}}) {
        level.set("goals", "shark");
        level.removeChildren("info");
        level.append("info").set("star1", 9);
        root.child("options").find("option", "type", "fb_connect").set("value", 50);
        for (const char* text : {"news", "faq1", "faq2", "faq3", "faq4", "help"}) {
            root.child(text).setText(std::string("New ") + text);
        }
    }
    expected.set("updateVersion", "2 b&c");
    online.answer(kContent, content.toFileText());

    // Holding back the last level file stops the chain one short of its end. The news is already
    // on show by then, but the version must still read 0.
    online.held = "/140.selklvl";
    start();
    wait(5);
    EXPECT_TRUE(shows("New news"));
    EXPECT_TRUE(indicatorTurns());
    EXPECT_EQ(saved().get("updateVersion"), "0");
    online.held.clear();
    online.settle();
    EXPECT_FALSE(indicatorTurns());
    EXPECT_EQ(levelsReplaced(), kLevelCount);
    EXPECT_EQ(saved().toFileText(), expected.toFileText());

    online.withoutUpdate();
    update();
    // The version contains a space and an ampersand to prove the escaping: "2 b&c" is sent as
    // 2%20b%26c. Unescaped, the ampersand would begin a new query parameter.
    EXPECT_THAT(online.requested(""), ElementsAre(std::string(kCheck) + "?v=2%20b%26c"));
    tap(main().newsScreen->backBtn);
    EXPECT_FALSE(main().newsScreen);
}

TEST_F(ContentUpdate, ALateContentAnswerIsMergedBesideTheNextUpdate) {
    editSave([](const Xml& prefs) { prefs.child("player").child("level").set("star", 2); });
    const Xml content = contentDocument();
    content.set("version", "2");
    content.child("news").setText("Late news");
    levelIn(content, "1").set("goals", "shark");
    online.answer(kContent, content.toFileText());
    endTheChainBeforeTheContentAndShowTheMapAgain();

    // The second update's check is still held here, so the merged news can have come from the
    // first update only.
    waitUntil([this] { return main().newsScreen; });
    EXPECT_TRUE(shows("Late news"));
    EXPECT_TRUE(Updates::isAcive);
    EXPECT_TRUE(indicatorTurns());
    EXPECT_EQ(saved().child("news").text(), "Late news");
    EXPECT_EQ(savedLevel(1).get("goals"), "shark");
    EXPECT_EQ(savedLevel(1).getInt("star"), 2);
    // Both parts of the first update are in by now, yet the version stays at 0, because a newer
    // update is already under way.
    EXPECT_EQ(saved().get("updateVersion"), "0");

    // The next update goes on: a whole one, which sets the version of its own content.
    online.held.clear();
    online.settle();
    EXPECT_FALSE(Updates::isAcive);
    EXPECT_FALSE(indicatorTurns());
    // The helper cleared the request list, so this full count belongs to the second update, which
    // fetches the level files again.
    EXPECT_THAT(online.requested(kLevels), SizeIs(kLevelCount));
    EXPECT_EQ(saved().get("updateVersion"), "2");
    EXPECT_EQ(savedLevel(1).getInt("star"), 2);
}

TEST_F(ContentUpdate, ALateContentAnswerThatFailsLeavesTheNextUpdateRunning) {
    online.fail(kContent);
    endTheChainBeforeTheContentAndShowTheMapAgain();
    // The request already under way keeps its failure; the restored answer serves the second
    // update's request.
    online.restore(kContent);

    waitUntil([this] { return device.logged("load_update.php"); });
    // The late failure belongs to the first update and must not clear the flag or stop the arrows
    // that the second one now uses.
    EXPECT_TRUE(Updates::isAcive);
    EXPECT_TRUE(indicatorTurns());
    EXPECT_EQ(saved().child("news").text(), "");
    EXPECT_EQ(saved().get("updateVersion"), "0");

    online.held.clear();
    online.settle();
    EXPECT_FALSE(Updates::isAcive);
    EXPECT_FALSE(indicatorTurns());
    EXPECT_EQ(saved().get("updateVersion"), kContentVersion);
    EXPECT_TRUE(main().newsScreen);
}

TEST_F(ContentUpdate, OneDuringALevelLosesNoWriteAndKeepsItsNewsForTheNextStart) {
    setSaved("gems", "100");
    prepareProgress(*this, 7);
    ShortLevel{}.sketch().store(*this, 8);
    const Xml content = contentDocument();
    levelIn(content, "8").child("info").set("star1Gems", 9);
    online.answer(kContent, content.toFileText());
    // Undoes the fixture's answer, which would put level 1's board into the file of level 8 as
    // well.
    online.restore(kLevels);
    // Holding the check until the panel is open makes the update arrive in the middle of the visit
    // to the level.
    online.held = kCheck;
    start();
    openPanel(*this, 8);
    online.held.clear();
    online.settle();
    EXPECT_FALSE(main().newsScreen);

    pressPlay(*this);
    makeMove(*this);
    awaitResult(*this);
    kill();
    EXPECT_EQ(savedPlayer().getInt("life"), 4);
    // 100 gems plus the 9 that the update sets for the first star: the reward is read from the
    // merged content although the panel was opened before it came.
    EXPECT_EQ(savedPlayer().getInt("gems"), 109);
    EXPECT_EQ(savedLevel(8).getInt("star"), 1);
    EXPECT_EQ(savedLevel(9).get("type"), "open");
    EXPECT_EQ(saved().get("updateVersion"), kContentVersion);
    start();
    EXPECT_TRUE(main().newsScreen);
}

TEST_F(ContentUpdate, ChecksAtEachMapUntilACheckFails) {
    online.answer(kCheck, "true\n");
    update();
    EXPECT_FALSE(indicatorTurns());
    online.fail(kCheck);
    for (int maps = 0; maps < 3; ++maps) {
        main().showLevels();
        online.settle();
        EXPECT_TRUE(indicatorTurns());
    }
    // One check from update() and one from the first of the three maps; after that failure the
    // other two ask for nothing. The empty filter matches any path, so the count also shows that
    // no content or level file was fetched.
    EXPECT_THAT(online.requested(""), SizeIs(2));
}

TEST_F(ContentUpdate, OneThatIsCutOffKeepsTheVersionAndIsFetchedAnewInTheNextRun) {
    const std::string third = std::string(kLevels) + "3.";
    const std::function<void()> faults[] = {
        [&] { online.fail(third); },
        [&] { online.answer(third, "<level"); },
        [&] { online.answer(third, "<html><body>Log in to this hotspot</body></html>"); },
        [&] {
            online.restore(third);
            // Storage starts to fail once level 3 has been requested, so levels 1 and 2 are still
            // written. update() empties the request list, which rearms the condition for the new
            // run.
            fileSystem.fails = [&](std::string_view) { return !online.requested(third).empty(); };
        },
    };
    for (const auto& fault : faults) {
        fault();
        update();
        // The chain runs in order and stops at the first fault: three requests, two files
        // replaced, and level 3 left as the package has it.
        EXPECT_EQ(levelsReplaced(), 2);
        EXPECT_EQ(**storage.read(LevelFile::path(3)), **package.read(LevelFile::path(3)));
        EXPECT_THAT(online.requested(kLevels), SizeIs(3));
        // Looks at the document in memory, because in the round with failing storage the file
        // could not show a wrongly raised version.
        EXPECT_EQ(Prefs::prefsXML.get("updateVersion"), "0");
        EXPECT_TRUE(indicatorTurns());
    }
    fileSystem.fails = nullptr;
    update();
    EXPECT_EQ(levelsReplaced(), kLevelCount);
    EXPECT_EQ(saved().get("updateVersion"), kContentVersion);
}

TEST_F(ContentUpdate, RewardsBelowZeroTakeNoGemsAway) {
    const Xml content = contentDocument();
    content.child("news").setText("");
    content.child("options").find("option", "type", "fb_connect").set("value", -500);
    levelIn(content, "10").child("info").set("star1Gems", -500);
    online.answer(kContent, content.toFileText());
    update();
    const int gems = Prefs::gems();

    main().showSignIntoFacebookScreen();
    main().closeLoadingScreen(true);
    EXPECT_EQ(Prefs::gems(), gems);

    playSketch(*this, ShortLevel().sketch(), 10);
    makeMove(*this);
    waitUntil([&] { return main().gameResultScreen; });
    // Earning the star proves that the reward of -500 really came up for payment and was not
    // merely skipped.
    EXPECT_EQ(savedLevel(10).getInt("star"), 1);
    EXPECT_EQ(Prefs::gems(), gems);
}

TEST_F(ContentUpdate, ContentThatIsNotWholeIsNotMerged) {
    using Damage = void (*)(const Xml&);
    // Each entry spoils one thing in an otherwise complete document and names the text the log
    // must then contain. Renumbering level 140 to 141, for example, is reported as level 140
    // missing.
    const std::pair<Damage, const char*> damages[] = {
        {[](const Xml& content) { content.removeChildren("faq3"); }, "No faq3"},
        {[](const Xml& content) { content.child("options").child("option").set("type", "other"); },
         "No option"},
        {[](const Xml& content) { levelIn(content, "140").set("num", 141); }, "Level 140"},
        {[](const Xml& content) { levelIn(content, "7").set("goals", "treasure"); }, "Level 7"},
        {[](const Xml& content) { levelIn(content, "9").removeChildren("info"); }, "Level 9"},
    };
    const auto expectNotMerged = [&](const char* logged) {
        update();
        EXPECT_TRUE(device.logged(logged)) << logged;
        EXPECT_EQ(saved().child("news").text(), "") << logged;
        EXPECT_EQ(saved().get("updateVersion"), "0") << logged;
        // The level chain does not depend on the content, so the full set is requested even when
        // the content is refused.
        EXPECT_THAT(online.requested(kLevels), SizeIs(kLevelCount));
        EXPECT_FALSE(Updates::isAcive);
    };
    online.fail(kContent);
    expectNotMerged("503");
    online.answer(kContent, "<update");
    expectNotMerged("load_update.php");
    for (const auto& [damage, logged] : damages) {
        // A fresh document for each round keeps one damage from hiding behind an earlier one.
        const Xml content = contentDocument();
        damage(content);
        online.answer(kContent, content.toFileText());
        expectNotMerged(logged);
    }
}

}  // namespace
}  // namespace quintara
