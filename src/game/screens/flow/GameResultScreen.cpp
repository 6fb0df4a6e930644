/*
 * Shows how a play ended. On entering the stage it records a won play, then builds the win or the
 * loss layout from the resulting prize and from the level's `Game`. The recording has to come
 * first, since the stars, the gems and the badge are read from `prize_`. The body is built hidden;
 * `showResultAnims` reveals it, slides it in, and lets the earned stars pop once it has arrived.
 */
#include "game/screens/flow/GameResultScreen.h"

#include "game/Main.h"
#include "game/consts/Prefs.h"
#include "game/items/board/Row.h"
#include "game/rules/Energy.h"
#include "game/screens/flow/FriendsRow.h"
#include "game/screens/level/Game.h"

namespace quintara {
namespace {

constexpr double kSlideSeconds = 0.5;
constexpr double kStarSeconds = 0.25;
constexpr double kStarIntervalSeconds = 0.3;

// How one kind of goal is presented: the flag in `Game` that marks it, the sentence for a loss,
// and the picture for the goal row, which is null where no single picture fits.
struct GoalLook {
    bool Game::*isGoal;
    const char* lossReason;
    Texture UITextures::*picture;
};

// The first entry whose flag is set is taken, so the order matters. With both `dirtTarget` and
// `scoreTarget` set, the oil slick entry gives the reason and the picture.
constexpr GoalLook kGoalLooks[] = {
    {&Game::dirtTarget, "You did not clear all the oil slicks!", &UITextures::dirtTexture},
    {&Game::crabTarget, "You did not clear all the super oil slicks!", &UITextures::crabTexture},
    {&Game::conchTarget, "You did not save all the exotic fish!", &UITextures::conchTargetIcon},
    {&Game::sharkTarget, "You did not complete the shark grating!", &UITextures::sharkTargetIcon},
    {&Game::bathyscapheTarget, "You did not bring down all the submarines!", &UITextures::bathiscapheTexture},
    {&Game::crownTarget, "You did not catch all the exotic fish!", &UITextures::crownTargetIcon},
    {&Game::scoreTarget, "You did not reach the score!", nullptr},
    {&Game::fishCombinationTarget, "You did not complete the objective!", nullptr},
};

GoalLook goalLookOf(const Game& game) {
    for (const GoalLook& look : kGoalLooks) {
        if (game.*look.isGoal) return look;
    }
    // With no flag set the reason is empty and both pointers are null, so `addGoalRow` answers
    // false.
    return {nullptr, "", nullptr};
}

// Gathers what the record needs from the finished level. The last two flags are true as soon as
// one cell still has its `doubleDirt` or `medusa`.
Victory::Play wonPlayOf(const Game& game) {
    const auto& cells = game.allRowsVector;
    return {
        .level = Main::root().currentLevel,
        .score = game.scoreCount,
        .levelFile = game.levelXML,
        .challenge = game.challengeXML,
        .challengeMet = game.challengeComplete,
        .boosterUsed = game.boosterUse,
        .crabsLeft = std::ranges::any_of(cells, [](const Row* cell) -> bool { return cell->doubleDirt; }),
        .jellyfishLeft = std::ranges::any_of(cells, [](const Row* cell) -> bool { return cell->medusa; })};
}

/// The collect panel was lettered for the level's pale goal panel.
void whitenTexts(DisplayObject& object) {
    // Descends through nested sprites, and changes the fields themselves, not copies of them.
    if (auto* field = dynamic_cast<TextField*>(&object)) field->style.color = kWhite;
    if (auto* sprite = dynamic_cast<Sprite*>(&object)) {
        for (const auto& child : sprite->children()) whitenTexts(*child);
    }
}

/// A picture with a text after it. The picture is `height` pixels high, and the pair is as wide as it looks.
Sprite& addCaptionedPicture(Sprite& parent, const Texture& texture, const std::string& text, double height,
                            double textSize) {
    auto& pair = parent.add<Sprite>();
    const double left = addImageOfHeight(pair, texture, height).width() + 0.1 * textSize;
    // The box starts as wide as the stage so that the text can be measured at its full size. It is
    // then cut to the text, or centring the pair would count the empty rest.
    auto& label = addLabel(pair, text, textSize, {left, 0, parent.stageWidth(), height});
    label.boxWidth = label.textWidth() + 0.4 * textSize;
    return pair;
}

}  // namespace

void GameResultScreen::onAddedToStage() {
    openLevelPanel();
    if (game_.successComplete) {
        prize_ = Victory::record(wonPlayOf(game_));
        buildWin();
    } else {
        buildLoss();
    }
    body->add<FriendsRow>();

    body->visible = false;
    // With a challenge done nothing here starts the animation: the body stays hidden until
    // `showResultAnims` is called.
    if (prize_.challengeDone) {
        Main::root().showChallengeCompleted();
    } else {
        showResultAnims();
    }
    logResult();
}

void GameResultScreen::addHeading(const Frames& character, const std::string& title) {
    auto& icon = addLoopingClip(*body, character);
    icon.scaleToHeight(0.225 * panel.height);
    icon.centerOn(panel.at(0.215, 0.16));
    addHeadline(*body, title, titleSize(), panel.part(0.35, 0.06, 0.56, 0.19));
}

void GameResultScreen::buildWin() {
    addHeading(textures().lvlCompleteGirl, "LEVEL\nCOMPLETE!");
    // The goal row takes room below the score, so with one the stars shrink from 0.22 to 0.165 of
    // the panel's height, and both stars and score move up.
    if (addGoalRow(0.1, 0.568)) {
        stars_ = addStarRow(0.165, 0.328);
        addScore("SCORE ", 0.455);
    } else {
        stars_ = addStarRow(0.22, 0.38);
        addScore("SCORE ", 0.565);
    }
    addRewards();
    addWinButtons();
    if (prize_.beatEarlierBest) {
        auto& badge = addImageOfHeight(*body, textures().bestResultIcon, 0.21 * panel.height);
        badge.place(panel.at(-0.035, 0.57), 0, 0.5);
    }
}

void GameResultScreen::buildLoss() {
    addHeading(textures().lvlFailShark, "LEVEL\nFAILED!");
    // Called first because its answer places the rest: with a goal row the reason stands at 0.375
    // above it and the score at 0.695 below it.
    const bool hasGoalRow = addGoalRow(0.135, 0.55);
    addMessage(goalLookOf(game_).lossReason, hasGoalRow ? 0.375 : 0.435, 2);
    addScore("SCORE: ", hasGoalRow ? 0.695 : 0.62);
    restartBtn = &addButton(ButtonsType::ORANGE, 0.84, "TRY AGAIN", FontsType::BOLD);
    closeBtn = &addCloseButton();
}

void GameResultScreen::addScore(const std::string& label, double down) {
    auto& score = addLabel(*body, label + std::to_string(game_.scoreCount), 0.066 * panel.height,
                           panel.part(0.2, down - 0.045, 0.6, 0.09), FontsType::ULTRA_REGULAR);
    score.style.color = kHighlightText;
}

bool GameResultScreen::addGoalRow(double size, double down) {
    const GoalLook look = goalLookOf(game_);
    const double height = size * panel.height;
    // The text is taken from the level's own `targetCountTextfield`, which has to exist for every
    // goal that has a picture.
    if (look.picture) {
        addCaptionedPicture(*body, textures().*look.picture, game_.targetCountTextfield->text, height,
                            0.55 * height)
            .centerOn(panel.at(0.5, down));
    } else if (look.isGoal == &Game::fishCombinationTarget) {
        // This is the level's own sprite and not a copy, so the new colour, size and place stay
        // with it.
        Sprite& fishes = *game_.fishesTarget;
        body->moveToTop(fishes);
        whitenTexts(fishes);
        // Grows to 1.7 times its height at most, and never above 1.4 row heights. For a win the
        // row size is 0.1, which caps it at 0.14 of the panel's height.
        fishes.scaleToHeight(std::min(1.7 * fishes.height(), 1.4 * height));
        fishes.centerOn(panel.at(0.5, down));
    } else {
        return false;
    }
    return true;
}

void GameResultScreen::addRewards() {
    // A win without a star pays nothing, so it announces no rewards either.
    if (prize_.stars == 0) return;
    addLabel(*body, "Rewards:", 0.045 * panel.height, panel.part(0.2, 0.645, 0.6, 0.06));

    const double height = 0.07 * panel.height;
    const double textSize = 0.046 * panel.height;
    auto& row = body->add<Sprite>();
    const Rect gems = addCaptionedPicture(row, textures().rubin, "+" + std::to_string(prize_.gems) + " Gems",
                                          height, textSize)
                          .bounds();
    // Only the most stars bring the energy, which stands to the right of the gems with a gap of
    // 0.08 of their width.
    if (prize_.stars == Victory::kMostStars) {
        addCaptionedPicture(row, textures().completeReward, "+1 Energy", 1.45 * height, textSize)
            .place(gems.at(1.08, 0.5), 0, 0.5);
    }
    // Centred last, when the width is final, so the row sits in the middle with or without the
    // energy.
    row.centerOn(panel.at(0.5, 0.743));
}

void GameResultScreen::addWinButtons() {
    const auto addRound = [this](ButtonsType type, double across) {
        return &addPictureButton(type, 0.15, across, 0.865);
    };
    homeBtn = addRound(ButtonsType::RESULTS_HOME, 0.27);
    restartBtn = addRound(ButtonsType::RESULTS_RESTART, 0.5);
    nextBtn = addRound(ButtonsType::RESULTS_NEXT, 0.73);
}

void GameResultScreen::showResultAnims() {
    playSFX(game_.successComplete ? "win" : "lose");
    body->visible = true;
    slideIn(*body, kSlideSeconds).onComplete([this] { popStars(); });
}

void GameResultScreen::popStars() {
    if (prize_.stars == 0) return;  // A loss has no star row at all.
    // Measured first, since a star has its starting size as soon as its tween is made.
    const std::array startWidths = {2 * stars_[0]->width(), 2 * stars_[1]->width(), 3 * stars_[1]->width()};
    // Stars beyond the count stay hidden. Each starts 0.3 s after the one before and takes 0.25 s,
    // so one has landed before the next begins, and three are done after 0.85 s.
    for (int i = 0; i < prize_.stars; ++i) {
        Image& star = *stars_[i];
        // The tween wants a scale, so the width in pixels is divided by that of the texture.
        const double scale = startWidths.at(i) / star.texture.width;
        tweens()
            .from(star, kStarSeconds, {.scaleX = scale, .scaleY = scale})
            .delay(i * kStarIntervalSeconds)
            .onStart([&star] { star.visible = true; });
    }
}

void GameResultScreen::logResult() const {
    const Main& main = Main::root();
    // Whether the level has a `movesLeftText` decides only the key; the value is `originLeftMoves`
    // either way.
    main.logEvent("Level Completed", {{"LevelNumber", std::to_string(main.currentLevel)},
                                      {"Result", game_.successComplete ? "Win" : "Lose"},
                                      {"Score", std::to_string(game_.scoreCount)},
                                      {"Stars", std::to_string(prize_.stars)},
                                      {game_.movesLeftText ? "NumberOfMovesLeft" : "NumberOfTimesLeft",
                                       std::to_string(game_.originLeftMoves)},
                                      {"EnergyBalanceInBank", std::to_string(Energy::current())},
                                      {"GemsBalanceInBank", std::to_string(Prefs::gems())}});
}

}  // namespace quintara
