/*
 * Adds points to the play at once and lets the display follow. Each score puts up a popup, and
 * half a second later its removal counts the score text up, fills the stars and tells the goal.
 * These read the count as it is then, so points whose own popup is still up are included.
 */
#include "game/screens/level/Scoring.h"

#include "engine/core/Numbers.h"
#include "game/screens/Look.h"

namespace quintara {
namespace {

constexpr double kRiseSeconds = 0.25;
constexpr double kStaySeconds = 0.25;
constexpr double kCatchUpSeconds = 0.3;
constexpr int kLargestShortScore = 9999;
constexpr Glow kPopupGlow{.color = 0x0951F5, .blur = 3, .strength = 15};

}  // namespace

Scoring::Scoring(Sprite& screen, const Hud& hud, const LevelFile& file, PlayState& state, Board& board,
                 Goal& goal)
    : file_(file),
      state_(state),
      board_(board),
      goal_(goal),
      scoreTextfield_(addHeavyText(screen, "0", 0.85 * hud.scoreGroove.height, kTitleText, hud.scoreGroove)),
      starHeight_(0.25 * hud.limitPanel.height) {
    addStars(screen, hud.limitPanel);
}

void Scoring::addStars(Sprite& screen, const Rect& limitPanel) {
    Point foot = limitPanel.at(0.2, 0.04);
    for (Star& star : stars_) {
        Image& outline = addImageOfHeight(screen, textures().emptyStarTexture, starHeight_);
        outline.place(foot, 0, 1);
        foot.x += 1.1 * outline.width();

        star.fill = &screen.add<Sprite>();
        star.fill->setPosition(outline.position());
        star.fill->clipRect = addImageOfHeight(*star.fill, textures().starTexture, starHeight_).bounds();
        // The clip starts a full star height down, where it shows nothing; a smaller y uncovers
        // the star from its foot.
        star.fill->clipRect->y = starHeight_;
    }
}

void Scoring::showRowScore(int score, const Row& row) {
    state_.scoreCount = saturatingAdd(state_.scoreCount, score);

    // Five digits need smaller type: on a cell of 50, a score of 9999 gets size 20 and 10000 gets
    // 10.
    const double size = std::floor((score > kLargestShortScore ? 0.2 : 0.4) * board_.cellSize);
    auto& popup = addHeavyText(board_.scoresContainer, std::to_string(score), size, 0xFFFFFF, row.bounds());
    popup.style.glow = kPopupGlow;
    popup.style.shadow = {.color = kDeepBlue, .distance = 2};
    board_.tweens().from(popup, kRiseSeconds, {.y = row.y + board_.cellSize / 2, .alpha = 0});
    board_.after(kRiseSeconds + kStaySeconds, [this, &popup] { removeScoreTextfield(popup); });
}

void Scoring::removeScoreTextfield(TextField& popup) {
    popup.dispose();
    refreshScore();
    refreshStars();
    goal_.catchUpWithScore();
}

void Scoring::refreshScore() {
    // Two running counts would both write this text, so the old one stops; the new one starts from
    // the number now shown.
    counting_.cancel();
    counting_ =
        board_.tweens().value(scoreTextfield_, kCatchUpSeconds, scoreTextfield_.number(), state_.scoreCount,
                              [this](double shown) { scoreTextfield_.setNumber(static_cast<int>(shown)); });
}

void Scoring::refreshStars() {
    // Each star covers the stretch from the star score before it to its own, so these must rise.
    // With 1000 and 3000 and a count of 2000, the first share is capped at 1, the second is 1000 /
    // 2000 = 0.5, and the third star is not reached.
    double floor = 0;
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        const double ceiling = file_.starScores[i];
        fillStar(stars_[i], std::min(1.0, (state_.scoreCount - floor) / (ceiling - floor)));
        if (state_.scoreCount < ceiling) return;
        // The flag lets a star sound once, though this loop passes it again after every popup.
        if (!std::exchange(stars_[i].sounded, true)) playSFX("star");
        floor = ceiling;
    }
}

void Scoring::fillStar(Star& star, double share) const {
    if (star.filling.isActive()) return;
    Rect& clip = *star.fill->clipRect;
    star.filling = board_.tweens().value(*star.fill, kCatchUpSeconds, clip.y, starHeight_ * (1 - share),
                                         [&clip](double top) { clip.y = top; });
}

}  // namespace quintara
