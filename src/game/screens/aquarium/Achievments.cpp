/*
 * Builds the shelf of cups from the saved rank: cups up to that rank show their picture, the
 * others an empty one, and the best one won gets a label.
 */
#include "game/screens/aquarium/Achievments.h"

#include "game/consts/Prefs.h"
#include "game/screens/aquarium/Cups.h"

namespace quintara {
namespace {

// Where the panel's picture has its shelf, and the places on it.
constexpr double kShelfDown = 0.6;
constexpr double kCupSpacing = 0.28;
constexpr double kCupWidth = 0.27;

}  // namespace

void Achievments::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().achievementsBg, 0.95);
    closeBtn = &addCloseButton();
    addTitle("ACHIEVEMENTS", 0.098);
    addLabel(*body, "To earn the next cup, fill up the Fish, Beauty and Comfort meters.",
             0.042 * panel.height, panel.part(0.12, 0.675, 0.76, 0.12));

    // The cap keeps a saved rank above the last cup's from leaving the label off the shelf, and
    // relies on kCups ending with the highest rank.
    const int bestRank = std::min(Prefs::player().getInt("achievment"), kCups.back().rank);
    for (const Cup& cup : kCups) addCup(cup, bestRank);
    backBtn = &addButton(ButtonsType::GREEN, 0.865, backBtnTitleTxt);
}

void Achievments::addCup(const Cup& cup, int bestRank) {
    // Rank 2 stands in the middle: ranks 1, 2 and 3 land at 0.22, 0.5 and 0.78 of the panel's
    // width.
    const double across = 0.5 + (cup.rank - 2) * kCupSpacing;
    const Texture& picture = cup.rank <= bestRank ? textures().*cup.onShelf : textures().emptyCup;
    addImageOfWidth(*body, picture, kCupWidth * panel.width).place(panel.at(across, kShelfDown), 0.5, 0.97);
    // A best rank of 0 matches no cup, so nothing is labelled.
    if (cup.rank != bestRank) return;
    const Rect labelBox = panel.part(across - 0.15, 0.2, 0.3, 0.1);
    addLabel(*body, "New Achievement", 0.04 * panel.height, labelBox).style.color = kHighlightText;
}

}  // namespace quintara
