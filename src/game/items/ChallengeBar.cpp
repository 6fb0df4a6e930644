/*
 * Draws a level's challenge from its saved record and turns the stored type and parameters into a
 * sentence. Once the bar is on the stage, onAddedToStage() lays out plate and bubble and then
 * fills them, with every size a fraction of the height given at construction. The key picture and
 * its count are created in that step, so showKeyCount() and keyBounds() may be called only
 * afterwards. The static functions need no bar and serve other code as well.
 */
#include "game/items/ChallengeBar.h"

#include <array>

#include "engine/core/Numbers.h"
#include "game/rules/ChallengeRecords.h"
#include "game/screens/Look.h"

namespace quintara {
namespace {

/// The plate begins at this fraction of the bubble's width.
constexpr double kPlateStart = 0.95;

double aspect(const Texture& texture) {
    return texture.width / texture.height;
}

}  // namespace

ChallengeBar::Bubble ChallengeBar::bubbleBeforePlay(const Xml& level) {
    // Comes first, so a finished challenge shows the tick whatever `firstPlay` says.
    if (level.getFlag("challengeDone")) return Bubble::Tick;
    return level.getFlag("firstPlay") ? Bubble::New : Bubble::Lvl;
}

double ChallengeBar::heightForWidth(double width) {
    // The bubble counts only up to where the plate begins, and the plate with its full width; both
    // are as high as the bar. With a sum of about 5.3, a width of 530 gives a height of about 100.
    return width / (kPlateStart * aspect(textures().chBubble) + aspect(textures().chItem));
}

std::string ChallengeBar::convertTypeToStr(const std::string& type, const std::string& param1,
                                           const std::string& param2, const std::string& param3) {
    // Builds a sentence around a fish name and gives up with an empty one when the colour is
    // unknown, so that no task appears with a gap in it.
    const auto around = [](const std::string& before, const std::string& color, const std::string& after) {
        const std::string fish = convertFishToStr(color);
        return fish.empty() ? fish : before + " " + fish + after;
    };
    using enum ChallengeType;
    // A number without a case falls through to the empty string at the end. The parameters change
    // their meaning with the type: the colour is `param1` for a score on a single match, but
    // `param2` for the collecting tasks.
    switch (static_cast<ChallengeType>(parseInt(type))) {
    case STARS: return "Complete the level with 3 Stars";
    case MOVES: return "Complete the level in " + param1 + " moves or less";
    case ONE_MOVE_FISHES_SCORE:
        return around("Reach a score value of " + param2 + " or higher on a single match", param1, "");
    case CRAB_REMOVE: return "Remove " + param1 + " Guardian Grabs";
    case MEDUSA_REMOVE: return "Remove " + param1 + " Jelly-Fish ";
    // With "12" and "3" this reads "Collect 12 Purple Fish before finishing the level".
    case COLLECT_FISH: return around("Collect " + param1, param2, " before finishing the level");
    case USE_SUPER_FISH: return "Use the Super Fish " + param1 + " times ";
    case WIN_LEVEL: return "Beat any Level";
    case NO_BOOSTER: return "Complete level without using any boosters";
    case ALL_CRAB_REMOVE: return "Complete level and clear 100% of the Guardian Crabs ";
    case ALL_MEDUSA_REMOVE: return "Complete level and clear 100% of the Jelly-Fish";
    case COLLECT_FISH_TIME: return around("Collect " + param1, param2, " in " + param3 + " sec");
    case CREATE_SUPER_FISH: return "Create " + param1 + " Super Fish";
    case CATCH_FISH_MOVES: return "Catch the Exotic Fish within " + param1 + " moves";
    case FREEDOM_FISH_MOVES: return "Free the captured Exotic Fish within " + param1 + " moves";
    case SHARK_TIME: return "Build a shark grating within " + param1 + " moves";
    case SUBMARINE_MOVES: return "Bring " + param1 + " Submarines to the bottom within " + param2 + " moves ";
    case REMOVE_DOUBLE_DIRT_ONE_MOVE: return "Clear a group of at least " + param1 + " Oil Slicks";
    case REMOVE_DOUBLE_DIRT: return "Free " + param1 + " Fish from the Oil Slicks ";
    case COLLECT_FISH_ONE_MOVE: return around("Collect " + param1, param2, " in a single move ");
    }
    return "";
}

std::string ChallengeBar::convertFishToStr(const std::string& code) {
    constexpr std::array kNames = {"Red Fish", "Yellow Fish", "Purple Fish", "Green Fish", "Blue Fish"};
    const int number = parseInt(code);
    // Codes count from 1 and the array from 0: "1" is the red fish and "5" the blue one, while 0
    // and 6 fail the range check before the access.
    return number >= 1 && number <= std::ssize(kNames) ? kNames.at(number - 1) : "";
}

void ChallengeBar::onAddedToStage() {
    // Added before the bubble, so that the bubble covers the plate's left end where they overlap
    // by a twentieth of the bubble's width.
    auto& plate = addImageOfHeight(*this, textures().chItem, height_);
    const Rect bubble = addImageOfHeight(*this, textures().chBubble, height_).bounds();
    plate.x = kPlateStart * bubble.width;
    fillBubble(bubble);
    // The plate's bounds are read after its move, so everything on it is placed in the bar's
    // coordinates.
    fillPlate(plate.bounds());
}

void ChallengeBar::fillBubble(const Rect& bubble) {
    if (bubble_ == Bubble::Tick) {
        addImageOfHeight(*this, textures().checkmark, 0.6 * height_).centerOn(bubble.center());
        // The tick replaces both the word and the level's number.
        return;
    }
    Utils::generateTextField(*this, bubble_ == Bubble::New ? "NEW" : "LVL", 0.21 * height_, kWhite,
                             bubble.part(0.15, 0.11, 0.7, 0.28), FontsType::BOLD);
    Utils::generateTextField(*this, level_.get("num"), 0.44 * height_, kDeepBlue,
                             bubble.part(0.12, 0.38, 0.76, 0.52), FontsType::BOLD);
}

void ChallengeBar::fillPlate(const Rect& plate) {
    const Xml challenge = ChallengeRecords::challengeOf(level_);
    const std::string task = convertTypeToStr(challenge.get("type"), challenge.get("param1"),
                                              challenge.get("param2"), challenge.get("param3"));
    auto& text = Utils::generateTextField(*this, task, 0.25 * height_, kWhite,
                                          plate.part(0.075, 0.14, 0.55, 0.7), FontsType::BOLD);
    text.style.shadow = {.color = kDeepBlue, .distance = 1.5};

    key_ = &addImageOfHeight(*this, textures().keyIcon, 0.7 * height_);
    // The task's text ends at 0.075 + 0.55 = 0.625 of the plate's width, just short of the key.
    key_->place(plate.at(0.65, 0.5), 0, 0.5);

    // The count gets what is left between the key and 95% of the plate's width, set to the right.
    const double left = key_->bounds().right();
    keyCountText_ = &Utils::generateTextField(*this, "", 0.42 * height_, kHighlightText,
                                              {left, 0, plate.at(0.95, 0).x - left, height_},
                                              FontsType::ULTRA_REGULAR, HAlign::Right);
    keyCountText_->style.shadow = {.color = kDeepGreen, .distance = 2};
    // Comes last, as it writes into the text field made above.
    showKeyCount(ChallengeRecords::keyCount(challenge));
}

}  // namespace quintara
