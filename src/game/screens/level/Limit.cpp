/*
 * Keeps the count of a play's moves or seconds, warns when it gets low and reports when it is used
 * up. Resolved lines or timer ticks take one off through `add`; moves are stored in the text field
 * itself, seconds in the shared `PlayState`. `ranOut` follows after a short delay.
 */
#include "game/screens/level/Limit.h"

#include "engine/core/Numbers.h"
#include "game/screens/Look.h"
#include "game/screens/level/Message.h"

namespace quintara {
namespace {

constexpr int kWarningMoves = 5;
constexpr int kWarningSeconds = 15;
constexpr double kAfterLastMoveSeconds = 1;
constexpr double kAfterLastTickSeconds = 1.5;

TextField& addCount(Sprite& screen, const Rect& panel, bool moves) {
    return addHeavyText(screen, "", (moves ? 0.44 : 0.33) * panel.height, kPanelText,
                        panel.part(0.14, 0.16, 0.82, 0.52));
}

}  // namespace

Limit::Limit(Sprite& screen, const Hud& hud, const LevelFile& file, PlayState& state)
    : screen_(screen),
      file_(file),
      state_(state),
      count_(addCount(screen, hud.limitPanel, file.isMovesLevel())),
      timer_(screen, 1, [this] { onTimerTick(); }) {
    if (file.isMovesLevel()) state.movesLeftText = &count_;
    add(file.isMovesLevel() ? file.moves : std::max(0, file.time));
}

void Limit::changeMoves() {
    if (!file_.isMovesLevel()) return;
    add(-1);
    // Equality makes the warning come once on the way down, and again if added moves lift the
    // count above 5 and it falls back.
    if (left() == kWarningMoves) warn(textures().movesEnd, "move_warning");
    if (left() > 0) return;
    // No line can be begun by touch while `ranOut` is pending.
    screen_.touchable = false;
    runOutAfter(kAfterLastMoveSeconds);
}

int Limit::left() const {
    return file_.isMovesLevel() ? count_.number() : state_.timeLeft;
}

void Limit::add(int amount) {
    const int now = std::max(0, saturatingAdd(left(), amount));
    if (file_.isMovesLevel()) return count_.setNumber(now);
    state_.timeLeft = now;
    refreshTime();
}

std::optional<int> Limit::movesUsed() const {
    if (!file_.isMovesLevel()) return std::nullopt;
    // Below 0 when more was added than used: 20 moves, 5 added and none made give -5.
    return saturatingSubtract(file_.moves, left());
}

int Limit::secondsUsed() const {
    return saturatingSubtract(file_.time, state_.timeLeft);
}

void Limit::hold(Hold reason, bool held) {
    // Reasons are kept apart, so ending a pause does not restart a clock that has `Ended`.
    held_[static_cast<std::size_t>(reason)] = held;
    if (file_.isMovesLevel() || std::ranges::count(held_, true) > 0) return timer_.stop();
    timer_.start();
}

void Limit::refreshTime() {
    if (!file_.isMovesLevel()) count_.text = Utils::convertIntToTime(state_.timeLeft);
}

void Limit::onTimerTick() {
    add(-1);
    if (left() == kWarningSeconds) warn(textures().timeEnd, "time_warning");
    if (left() > 0) return;
    // Stops the clock, or further ticks at 0 would each announce the end again.
    hold(Hold::Ended, true);
    runOutAfter(kAfterLastTickSeconds);
}

void Limit::warn(const Texture& picture, const char* sound) {
    Message{.picture = picture, .sound = sound, .width = 0.7}.show(screen_);
}

void Limit::runOutAfter(double seconds) {
    screen_.tweens().after(screen_, seconds, [this] { ranOut.emit(); });
}

}  // namespace quintara
