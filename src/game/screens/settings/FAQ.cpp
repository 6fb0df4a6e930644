/*
 * Fills a page with four stored text blocks in order; lines that start with the bullet count as
 * headings.
 */
#include "game/screens/settings/FAQ.h"

#include "game/consts/Prefs.h"

namespace quintara {

void FAQ::onAddedToStage() {
    openPage("FAQ");
    for (const char* block : {"faq1", "faq2", "faq3", "faq4"}) addLines(Prefs::text(block));
}

bool FAQ::isHeading(std::string_view line) const {
    return line.starts_with(kBullet);
}

}  // namespace quintara
