/*
 * Checks what the level parser accepts, which goal and sentence it derives, and how a parsed level
 * turns up on the board and the panel. The LevelFileCheck tests work on text alone: parse() wraps
 * the elements in a root whose attributes are valid by default, so a case spells out just what it
 * is about. The LevelLoading tests run the game through the BoardTest fixture and read cells,
 * panel and log back. Cells are named column first, from 0.
 */
#include "game/screens/level/LevelFile.h"

#include "BoardTest.h"
#include "game/screens/flow/LevelBeginScreen.h"

namespace quintara {
namespace {

using testing::HasSubstr;

Result<LevelFile> parse(const std::string& elements, std::map<std::string, std::string> root = {}) {
    // map::insert leaves a key that is already there alone, so a case's {"height", "7"} stays 7
    // and the other five are filled in. Values are pasted between single quotes without escaping
    // and must not hold a quote.
    root.insert({{"height", "8"},
                 {"moves", "9"},
                 {"redFish", "1"},
                 {"star1Score", "1"},
                 {"star2Score", "2"},
                 {"star3Score", "3"}});
    std::string text = "<any";
    for (const auto& [name, value] : root) text += " " + name + "='" + value + "'";
    return LevelFile::parse(text + ">" + elements + "</any>");
}

const std::string kOil = "<dirt posX='1' posY='1'/>";
const std::string kSuperOil = "<doubleDirt posX='2' posY='1'/>";
const std::string kShark = "<shark posX='3' posY='3'/>";

// The limits show against the neighbouring values: heights 7 and 101 are refused while the default
// 8 loads, and star scores of 1, 2, 2 are refused because they do not rise. A column written '01'
// is not read as column 1, so that file fails too.
TEST(LevelFileCheck, GivesTheReasonForAFileOutsideTheFormat) {
    const std::pair<Result<LevelFile>, const char*> cases[] = {
        {parse(kOil, {{"height", "7"}}), "height"},
        {parse(kOil, {{"height", "101"}}), "height"},
        {parse(kOil, {{"star1Score", "0"}}), "star scores"},
        {parse(kOil, {{"star3Score", "2"}}), "star scores"},
        {parse(kOil, {{"redFish", "2"}}), "no colour"},
        {parse(kShark + kShark), "more than one shark"},
        {parse("<shark posX='6' posY='3'/>"), "pen"},
        {parse("<shark posX='3' posY='0'/>"), "pen"},
        {parse("<shark/>"), "pen"},
        {parse("<fish conch='1' crown='1'/>"), "both"},
        {parse(kOil + "<wall posX='1' posY='1'/>"), "oil slick"},
        {parse("<dirt posX='01' posY='1'/>"), "oil slick"},
        {parse("<bathyscaphe posX='1' posY='1' name='a'/>"), "submarine"},
        {parse("<bathyscaphe name='a'/><bathyscaphe name='a'/>"), "same name"},
        {parse("<fish posX='1' posY='1'/><redFish count='3' combination='0'/>"), "no goal"},
        {parse("<fish posX='1' posY='1' conch='0'/>"), "no goal"},
    };
    for (const auto& [level, reason] : cases) {
        ASSERT_FALSE(level) << reason;
        EXPECT_THAT(level.error(), HasSubstr(reason));
    }
    // Goes past the helper, which would add a closed root, to feed in text that ends inside its
    // first tag.
    EXPECT_FALSE(LevelFile::parse("<level height='8'"));
}

TEST(LevelFileCheck, GoalAndSentenceEachFollowTheirOwnOrder) {
    const std::string submarines = "<bathyscaphe name='a'/><bathyscaphe name='b'/>";
    const std::string counted =
        "<fish posX='0' posY='2' crown='4'/><fish posX='0' posY='1' conch='9'/>"
        "<fish posX='0' posY='0' crown='3'/>";
    // Goal and sentence are picked in different orders. Oil with a levelScore of 50 keeps the Oil
    // goal but is worded by points, and two submarines with a shark count submarines while the
    // sentence asks for the grating. The need sums what the goal counts: colours 5 + 2 = 7, crowns
    // 4 + 3 = 7, conches 2 + 9 = 11. The exotic sentence begins with U+0421, a Cyrillic letter
    // that looks like a Latin C, and the comparison depends on it.
    const std::tuple<Result<LevelFile>, GoalKind, int, std::string> cases[] = {
        {parse(kOil + kSuperOil), GoalKind::Oil, 1, "Clear all the oil slicks!"},
        {parse(kOil, {{"levelScore", "50"}}), GoalKind::Oil, 1, "Collect fish and  reach 50 points!"},
        {parse(kSuperOil + submarines), GoalKind::SuperOil, 1, "Clear all the super oil slicks!"},
        {parse(submarines), GoalKind::Submarines, 2, "Bring 2 submarines to the bottom!"},
        {parse(submarines + kShark), GoalKind::Submarines, 2, "Build a shark grating!"},
        {parse(counted + "<blueFish count='5' combination='1'/>"), GoalKind::Collect, 5,
         "Collect all the fish you need!"},
        {parse("<redFish count='5' combination='1'/><blueFish count='2' combination='4'/>"),
         GoalKind::Collect, 7, "Connect fish in one move and reach points!"},
        {parse(counted), GoalKind::Exotic, 7, "\u0421atch all the exotic fish!"},
        {parse("<fish posX='6' posY='7' conch='2'/>" + counted + kShark), GoalKind::Captured, 11,
         "Save all the exotic fish!"},
        {parse("<fish posX='0' posY='0'/>" + kShark), GoalKind::Grating, 24, "Build a shark grating!"},
    };
    for (const auto& [level, goal, need, task] : cases) {
        ASSERT_TRUE(level) << task << ": " << level.error();
        EXPECT_EQ(level->goal, goal) << task;
        EXPECT_EQ(level->need, need) << task;
        EXPECT_EQ(level->sentence(), task + "\nYou have 9 moves!");
    }
}

TEST(LevelFileCheck, AnIgnoredElementNeitherSpoilsTheFileNorCountsTowardItsGoal) {
    // None of these may count: column 7 is past the last one, 6, and the other two give no
    // position.
    const std::string offBoard = "<doubleDirt posX='7' posY='1'/><bathyscaphe name='0'/><fish crown='4'/>";
    const std::string submarine = "<bathyscaphe posX='1' posY='1' name='0'/>";
    const std::string captured = "<fish posX='1' posY='1' conch='5'/>";
    const std::string walledIn = "<wall posX='2' posY='2'/><fish posX='2' posY='2' conch='5'/>";
    // Repeats at one cell count once, so two slicks need 1. The two captured fish and the one
    // placed on a wall carry conch 5 each, yet the need is 5 and not 15.
    const std::tuple<std::string, GoalKind, int> cases[] = {
        {kOil + kOil, GoalKind::Oil, 1},
        {kSuperOil + kSuperOil, GoalKind::SuperOil, 1},
        {submarine + submarine + "<bathyscaphe create='3'/>", GoalKind::Submarines, 2},
        {captured + captured + walledIn, GoalKind::Captured, 5},
    };
    for (const auto& [elements, goal, need] : cases) {
        const auto level = parse(offBoard + elements);
        ASSERT_TRUE(level) << elements << ": " << level.error();
        EXPECT_EQ(level->goal, goal) << elements;
        EXPECT_EQ(level->need, need) << elements;
    }
}

using LevelLoading = BoardTest;

TEST_F(LevelLoading, TheFirstElementAtACellHoldsAndOccupantsComeBeforeFish) {
    // Column 0 is given twice and shows r, from the first element. The wall in column 2 stays
    // although a fish is listed there, and neither '05' nor 7 puts a wall on the board.
    play({{"??#J_??"},
          {{"redFish", 2}, {"blueFish", 1}},
          "<fish posX='0' posY='0' type='orangeFish'/><fish posX='0' posY='0' type='greenFish'/>"
          "<fish posX='2' posY='0'/><wall posX='05' posY='0'/><wall posX='7' posY='0'/>"
          "<dirt posX='3' posY='0'/><dirt posX='4' posY='0'/>"});
    EXPECT_EQ(rows()[0], "rb#J_bb");
    EXPECT_TRUE(at(3, 0).oil && at(4, 0).oil);
}

TEST_F(LevelLoading, TheCellsFollowTheDeviceClassAndTheBoardStandsInTheMiddle) {
    for (const auto& [os, cell] :
         {std::pair{"Linux", 80}, {"iPhone OS 8.1 iPad3,1", 70}, {"iPhone OS 7 iPhone6,1", 88}}) {
        // The earlier run ends before the string changes, so play() builds the next board for the
        // new device class.
        kill();
        device.screen.os = os;
        play({{"rrr...."}});
        EXPECT_NEAR(at(1, 0).center.x - at(0, 0).center.x, 1.03 * cell, 1e-6) << os;
        EXPECT_NEAR(at(0, 7).center.y - at(0, 0).center.y, 7 * 1.03 * cell, 1e-6) << os;
        EXPECT_NEAR(at(3, 0).center.x, device.screen.width / 2.0, 0.5) << os;
    }
}

TEST_F(LevelLoading, WritesTheGoalAndTheLocksIntoThePanel) {
    // Time 125 is worded in seconds in the task and shown as 02:05 elsewhere, 2 * 60 + 5. With
    // moves at 0 the time booster takes the place of the one for moves. The crab booster is locked
    // because the sketch has no C.
    openSketch(*this, {{"J......", ".......", "...S..."}, {{"moves", 0}, {"time", 125}}});
    const LevelBeginScreen& panel = *main().gameBeginScreen;
    EXPECT_EQ(panel.levelTask->text, "Build a shark grating!\nYou have 125 sec!");
    EXPECT_TRUE(panel.boosterContainer->visible && panel.addTimeBooster->visible &&
                !panel.addMovesBooster->visible);
    EXPECT_TRUE(!panel.medusaBooster->isLocked() && !panel.sharkBooster->isLocked() &&
                panel.crabBooster->isLocked());
    EXPECT_TRUE(showsText("02:05"));
    EXPECT_FALSE(view().inputOn);

    openSketch(*this, {{"RC.....", ".......", "...S..."}});
    EXPECT_TRUE(barBooster(*this, BoosterType::SHARK).isLocked());
    EXPECT_FALSE(barBooster(*this, BoosterType::CRAB).isLocked());
}

TEST_F(LevelLoading, ABrokenFileFallsBackToThePackageAndThenToTheMap) {
    start();
    // The stored copy is tried first; its height of 3 is logged and the package's copy loads
    // instead.
    ASSERT_TRUE(storage.write(LevelFile::path(1), "<level height='3'/>"));
    main().showGame();
    wait(0.1);
    EXPECT_TRUE(game().isReady());
    EXPECT_TRUE(device.logged("the height is 3"));

    package.replaced[LevelFile::path(1)] = std::nullopt;
    // Now the package has no copy either, so the map comes back with a message and no energy is
    // spent.
    main().showGame();
    wait(0.1);
    EXPECT_TRUE(main().levelsScreen && !main().gameScreen && !main().gameBeginScreen);
    EXPECT_TRUE(shows("This level could not be loaded."));
    EXPECT_EQ(savedPlayer().getInt("life"), 5);
}

}  // namespace
}  // namespace quintara
