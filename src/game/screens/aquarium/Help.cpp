/*
 * Fills the text page with the saved help.
 */
#include "game/screens/aquarium/Help.h"

#include "game/consts/Prefs.h"

namespace quintara {

void Help::onAddedToStage() {
    openPage("Help");
    addLines(Prefs::text("help"));
}

// A line without a small letter from a to z is a heading, even one of digits only.
bool Help::isHeading(std::string_view line) const {
    return std::ranges::none_of(line, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

}  // namespace quintara
