/*
 * Turns each ending into one flag and one signal, and refuses it once a win or a loss has been
 * reported.
 */
#include "game/screens/level/Outcome.h"

#include "game/items/UITextures.h"
#include "game/screens/level/Message.h"

namespace quintara {
namespace {

constexpr double kOhNoSeconds = 3;

}  // namespace

void Outcome::runOut() {
    if (!state_.ohNo) report(state_.gameTimeOver);
}

void Outcome::showOhNo() {
    if (state_.ohNo) return;
    const Message ohNo{.picture = textures().ohNo, .sound = nullptr, .secondsToFade = kOhNoSeconds};
    // Set as soon as the picture shows, so a limit that runs out during the fade reports nothing.
    state_.ohNo = &ohNo.show(screen_, [this] { report(eaten_); });
}

void Outcome::report(bool& ending) {
    if (state_.successComplete || isLost()) return;
    ending = true;
    screen_.completed.emit();
}

}  // namespace quintara
