/*
 * Turns the feats reported during play into progress on one challenge. count looks the challenge's
 * type up in kRules, drops feats that do not fit, adds the rest to one of two counters and checks
 * the need and the limits. When all hold, it shows the completion banner and sets
 * challengeComplete, which ends the counting. The opening banner is made with the tracker and
 * shown later; the other is made on the spot.
 */
#include "game/screens/level/ChallengeTracker.h"

#include "engine/core/Numbers.h"
#include "game/consts/Prefs.h"
#include "game/items/ChallengeBar.h"
#include "game/rules/ChallengeRecords.h"
#include "game/tools/KestrinSounds.h"

namespace quintara {
namespace {

constexpr double kSlideSeconds = 0.5;
constexpr double kStaySeconds = 1;

/// What one type of challenge counts, and which of its parameters say what. Null where none does.
struct Rule {
    ChallengeType type;
    Feat feat;
    const char* need = nullptr;  ///< Once is enough without.
    const char* colour = nullptr;
    const char* withinMoves = nullptr;
    const char* withinSeconds = nullptr;
    // Picks challengeScore_, which beginMove sets back to 0, in place of playCount_.
    bool inOneMove = false;
};

using enum ChallengeType;

// With param1 = 20, param2 = 3 and param3 = 30, COLLECT_FISH_TIME asks for 20 fish of colour
// number 3 within 30 seconds. The first rule has need and colour the other way round. A type
// without a rule is not counted here.
constexpr Rule kRules[] = {
    {ONE_MOVE_FISHES_SCORE, Feat::ValueInMove, "param2", "param1", nullptr, nullptr, true},
    {CRAB_REMOVE, Feat::CrabGone, "param1"},
    {MEDUSA_REMOVE, Feat::JellyfishGone, "param1"},
    {COLLECT_FISH, Feat::FishGone, "param1", "param2"},
    {USE_SUPER_FISH, Feat::SuperFishUsed, "param1"},
    {COLLECT_FISH_TIME, Feat::FishGone, "param1", "param2", nullptr, "param3"},
    {CREATE_SUPER_FISH, Feat::SuperFishMade, "param1"},
    {CATCH_FISH_MOVES, Feat::ExoticCaught, nullptr, nullptr, "param1"},
    {FREEDOM_FISH_MOVES, Feat::CapturedFreed, nullptr, nullptr, "param1"},
    {SHARK_TIME, Feat::GratingBuilt, nullptr, nullptr, "param1"},
    {SUBMARINE_MOVES, Feat::SubmarineGone, "param1", nullptr, "param2"},
    {REMOVE_DOUBLE_DIRT_ONE_MOVE, Feat::OilInMove, "param1", nullptr, nullptr, nullptr, true},
    {REMOVE_DOUBLE_DIRT, Feat::OilGone, "param1"},
    {COLLECT_FISH_ONE_MOVE, Feat::FishInMove, "param1", "param2", nullptr, nullptr, true},
};

ChallengeBar& createChallenge(Sprite& screen, const Xml& record, ChallengeBar::Bubble bubble) {
    const Rect stage = screen.stageRect();
    const double height = std::min(0.08 * stage.height, ChallengeBar::heightForWidth(stage.width));
    auto& banner = screen.add<ChallengeBar>(record, bubble, height);
    banner.place(stage.at(0.5, 1), 0.5, 2.5);
    banner.touchable = false;
    banner.visible = false;
    return banner;
}

void slideThrough(Sprite& banner) {
    playSFX("challengeshow");
    banner.visible = true;
    // The way out is set up first, so that both moves are reckoned from the resting place. It
    // starts after 0.5 + 1 = 1.5 seconds, and the banner is gone at 2.
    const double height = banner.height();
    banner.tweens()
        .to(banner, kSlideSeconds, {.y = banner.y - height, .alpha = 0})
        .delay(kSlideSeconds + kStaySeconds)
        .onComplete([&banner] { banner.dispose(); });
    banner.tweens().from(banner, kSlideSeconds, {.y = banner.y + height, .alpha = 0});
}

}  // namespace

ChallengeTracker::ChallengeTracker(Sprite& screen, int level, PlayState& state, const Limit& limit)
    : screen_(screen), level_(level), state_(state), limit_(limit) {
    const Xml record = Prefs::level(level);
    if (ChallengeRecords::challengeOf(record) && !record.getFlag("challengeDone")) {
        challengesContainer_ = createChallenge(screen, record, ChallengeBar::bubbleBeforePlay(record));
    }
}

void ChallengeTracker::showOpeningBanner() {
    if (!challengesContainer_) return;
    // Built early, the banner would otherwise lie under what has joined the screen since.
    screen_.moveToTop(*challengesContainer_);
    slideThrough(*challengesContainer_);
}

void ChallengeTracker::showChallengeComplete() {
    slideThrough(createChallenge(screen_, Prefs::level(level_), ChallengeBar::Bubble::Tick));
}

void ChallengeTracker::count(Feat feat, std::optional<AnimalType> colour, int amount) {
    const Xml& challenge = state_.challengeXML;
    if (!challenge || state_.challengeComplete || stopped_) return;
    const Rule* rule = std::ranges::find(kRules, ChallengeRecords::type(challenge), &Rule::type);
    if (rule == std::end(kRules) || rule->feat != feat) return;
    // A feat reported without a colour does not match a rule that wants one.
    if (rule->colour && colour != static_cast<AnimalType>(challenge.getInt(rule->colour))) return;

    int& counted = rule->inOneMove ? challengeScore_ : playCount_;
    counted = saturatingAdd(counted, amount);
    if (rule->need && counted < challenge.getInt(rule->need)) return;
    const std::optional<int> moves = limit_.movesUsed();
    // The limits are inclusive: with 10 moves allowed, 10 used still pass and 11 do not. Where no
    // moves are counted, such a challenge cannot be met.
    if (rule->withinMoves && (!moves || *moves > challenge.getInt(rule->withinMoves))) return;
    if (rule->withinSeconds && limit_.secondsUsed() > challenge.getInt(rule->withinSeconds)) return;

    showChallengeComplete();
    state_.challengeComplete = true;
}

}  // namespace quintara
