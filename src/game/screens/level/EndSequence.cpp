/*
 * Plays the end of a won level as a chain of steps, each of which starts the next from a message's
 * end or a delayed call. Marks left on the board go off first; then what remains of the limit is
 * turned into tokens, wave by wave, which mark fish and blast them for points. The steps share the
 * limit, which shrinks with each token, and the flag for fishing time, which changes the scores.
 * The chain ends when screen_.completed is emitted.
 */
#include "game/screens/level/EndSequence.h"

#include "game/screens/Look.h"
#include "game/screens/level/Blast.h"
#include "game/screens/level/Message.h"
#include "game/screens/level/Picking.h"

namespace quintara {
namespace {

constexpr Color kVeilColor = 0x01ACF2;
constexpr double kVeilAlpha = 0.5;
constexpr double kVeilSeconds = 0.5;

constexpr double kBeforeLeftoverBlastSeconds = 0.25;
constexpr double kLeftoverSeconds = 1.5;
constexpr int kLeftoverMarkScore = 550;
constexpr int kLeftoverFishScore = 50;

constexpr int kSecondsPerToken = 10;
constexpr int kTokensPerWave = 4;
/// The bonus cannot be left, so an absurd limit in a level file must not make it endless.
constexpr int kMostTokens = 200;
constexpr double kBetweenTokensSeconds = 0.25;
constexpr double kFlightSeconds = 0.5;
constexpr double kBeforeWaveBlastSeconds = 0.5;
constexpr double kBetweenWavesSeconds = 1;
constexpr int kCrossScore = 2500;
constexpr int kFishingScore = 250;

// A fish stays linked to its cell while it plays its last clip; leaving it out here keeps a second
// blast from scoring it again.
bool holdsFish(const Row& cell) {
    return cell.animal && !cell.animal->isDisappearing();
}

bool holdsMark(const Row& cell) {
    return holdsFish(cell) && cell.animal->bonus;
}

/// The landing of a token, in a cell that may have lost its fish meanwhile.
void addBonusOnAnimal(const Row& cell, Bonused& token) {
    token.dispose();
    if (holdsFish(cell)) cell.animal->addBonus(BonusType::HORIZONTAL_VERTICAL);
}

}  // namespace

void EndSequence::showMessages() {
    begun_ = true;
    // It stays when it has faded, and so keeps every touch off the level.
    auto& veil = screen_.add<Quad>(screen_.stageWidth(), screen_.stageHeight(), kVeilColor);
    veil.alpha = kVeilAlpha;
    const Message message{.picture = textures().levelCompleteMessage,
                          .sound = "levelcomplete",
                          .middle = 0.45,
                          .fadeSeconds = 0.25};
    board_.tweens().from(veil, kVeilSeconds, {.alpha = 0});
    board_.tweens().to(veil, message.fadeSeconds, {.alpha = 0}).delay(message.secondsToFade);
    message.show(screen_, [this] { completeLevelCompleteMessage(); });
}

void EndSequence::completeLevelCompleteMessage() {
    if (board_.where(holdsMark).empty()) return fishingTime();
    // Both delays run from now: the blast comes at 0.25 seconds and the next step at 1.5, which
    // leaves 1.25 for the clips.
    board_.after(kBeforeLeftoverBlastSeconds, [this] { removeBonuses(); });
    board_.after(kLeftoverSeconds, [this] { fishingTime(); });
}

void EndSequence::fishingTime() {
    state_.originLeftMoves = limit_.left();
    if (state_.originLeftMoves == 0) {
        screen_.completed.emit();
        return;
    }
    showFishingTimeMessage();
}

void EndSequence::showFishingTimeMessage() {
    fishingTimeActive_ = true;
    // Fish cleared by the bonus no longer count toward the challenge.
    challenge_.stop();
    Message{textures().fishingTimeMessage, "fishingtime"}.show(screen_, [this] { addLeftMovesBonuses(); });
}

void EndSequence::addLeftMovesBonuses() {
    // Ten moves give waves of 4, 4 and 2. With 47 seconds at 10 a token there is one wave of 4,
    // and the last 7 seconds give none. The division also keeps the tokens from costing more than
    // is left.
    const int tokens = std::min(kTokensPerWave, limit_.left() / tokenCost());
    const int launched = (state_.originLeftMoves - limit_.left()) / tokenCost();
    if (tokens == 0 || launched >= kMostTokens) {
        screen_.completed.emit();
        return;
    }
    candidates_ = board_.where([](const Row& cell) { return holdsFish(cell) && !holdsMark(cell); });
    addBonusOnField();
    for (int i = 1; i < tokens; ++i) board_.after(i * kBetweenTokensSeconds, [this] { addBonusOnField(); });

    // By the clock, not by the landings, so that the bonus goes on even when no token finds a fish.
    const double blast = (tokens - 1) * kBetweenTokensSeconds + kFlightSeconds + kBeforeWaveBlastSeconds;
    // A full wave blasts after 3 * 0.25 + 0.5 + 0.5 = 1.75 seconds, and the next begins at 2.75.
    board_.after(blast, [this] { removeBonuses(); });
    board_.after(blast + kBetweenWavesSeconds, [this] { addLeftMovesBonuses(); });
}

void EndSequence::addBonusOnField() {
    // Paid even when no fish is left to mark; otherwise the waves would not end.
    limit_.add(-tokenCost());
    if (candidates_.empty()) return;
    const Row& cell = *takeRandom(candidates_);

    playSFX("fishing_time_bonus");
    Bonused& token = board_.addToken(cell);
    screen_.moveToTop(token);
    token.place(limit_.countCorner(), 0, 0);
    // The token now lies on the screen, not in the board's layer, so its target is in stage
    // coordinates.
    const Point target = cell.stageBounds().center();
    board_.tweens()
        .to(token, kFlightSeconds, {.x = target.x, .y = target.y})
        .ease(Ease::Linear)
        .onComplete([&token, &cell] { addBonusOnAnimal(cell, token); });
}

void EndSequence::removeBonuses() {
    // The list is fixed before the first blast, so a marked fish that is hit by another still sets
    // off its own.
    for (const Row* origin : board_.where(holdsMark)) {
        const BonusType kind = origin->animal->shownMark();
        const auto isHit = [&](const Row& cell) {
            return holdsFish(cell) && Blast::reaches(kind, *origin, cell);
        };
        for (const Row* cell : board_.where(isHit)) {
            Animal& fish = *cell->animal;
            if (fishingTimeActive_ && kind == BonusType::HORIZONTAL_VERTICAL) {
                fish.addVisualBonus(cell->posX == origin->posX ? BonusType::VERTICAL : BonusType::HORIZONTAL);
            }
            clearing_.removeFish(fish);
            scoring_.showRowScore(blastScore(fish), *cell);
        }
    }
}

int EndSequence::blastScore(const Animal& fish) const {
    if (!fishingTimeActive_) return fish.bonus ? kLeftoverMarkScore : kLeftoverFishScore;
    return fish.shownMark() == BonusType::HORIZONTAL_VERTICAL ? kCrossScore : kFishingScore;
}

int EndSequence::tokenCost() const {
    return state_.movesLeftText ? 1 : kSecondsPerToken;
}

}  // namespace quintara
