#pragma once

#include <map>

#include "engine/Display.h"
#include "game/screens/aquarium/TankItems.h"

namespace quintara {

/// The living picture under the aquarium's controls: water and sand, the decorations and fish that the
/// player owns, and bubbles without end. It counts what it holds; a tap on it does nothing of its own.
class Tank : public Sprite {
public:
    static constexpr std::size_t kBubbles = 20;
    /// More fish than this are counted but do not swim, so that a damaged file cannot hang the screen.
    static constexpr std::size_t kMostSwimmingFish = 1000;

    /// The layers, back to front.
    Sprite* beatyContainer = nullptr;
    Sprite* fishesContainer = nullptr;
    Sprite* comfortBubble = nullptr;
    Sprite* comfortContainer = nullptr;

    /// Fills the empty tank from the saved document, once. Some equipment hangs under the eye button.
    void stock(const Rect& eyeButton);
    /// Shows a decoration or lets new fish swim in, and counts them.
    void put(const TankItem& item, int number = 1);
    int count(ItemKind kind) const { return counts_.at(kind); }

protected:
    void onAddedToStage() override;

private:
    void addScenery();
    /// Shows the picture's rows `from` to `to`, in pixels, stretched downward from the stage's row `top`.
    void addSceneryBand(double from, double to, double top, double stretch);
    void addLight();
    Sprite& addLayer();
    void addDecorations(const Rect& eyeButton);
    /// Lets fish swim in, of any colour in spite of its name.
    void blueFishPlaying(const TankItem& fish, int number);
    void startCreateBubble();
    void createBubble();
    void playBoobs();  ///< The bubbles' sound, now and ever again.

    double pictureHeight_ = 0;
    double extraDepth_ = 0;  ///< Pixels of water added to the picture; negative on a squat stage.
    std::map<const TankItem*, Image*> decorations_;
    std::map<ItemKind, int> counts_ = {{ItemKind::Fishes, 0}, {ItemKind::Comfort, 0}, {ItemKind::Beauty, 0}};
};

}  // namespace quintara
