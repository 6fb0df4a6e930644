#pragma once

#include "game/items/MenuButtons.h"

namespace quintara {

class Meters;
class PopOutGroup;
class Shop;
class Tank;
struct TankItem;

/// The aquarium, a base screen: the tank, and over it the gem bar, PLAY, the eye that hides the controls,
/// and three pop-out groups along the bottom. It acts on its own controls, but for PLAY, help and cups,
/// which are the dispatcher's.
class FishesOrbanel : public Sprite {
public:
    Tank* tank = nullptr;
    TextField* countRubin = nullptr;  ///< The gem count.
    MenuButtons* playBtn = nullptr;
    MenuButtons* eyeBtn = nullptr;

    Sprite* bottomContainer = nullptr;  ///< Holds the three groups.
    PopOutGroup* tankChooser = nullptr;
    MenuButtons* tank1Btn = nullptr;
    MenuButtons* tank2Btn = nullptr;
    MenuButtons* tank3Btn = nullptr;
    PopOutGroup* menu = nullptr;
    MenuButtons* selkFishes = nullptr;  ///< The cups button.
    MenuButtons* helpBtn = nullptr;
    MenuButtons* infoBtn = nullptr;
    PopOutGroup* shopKinds = nullptr;
    MenuButtons* beautyIconBtn = nullptr;
    MenuButtons* comfortIconBtn = nullptr;
    MenuButtons* fishesIconBtn = nullptr;

    Meters* beautyContainer = nullptr;  ///< All three meters.
    Shop* shop = nullptr;

    /// Copies the saved gems into the gem bar.
    void refreshGems();

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void addGemBar();
    void addTopControls();
    void addBottomControls();
    void logVisit() const;

    void onTap(const TouchEvent& tap);
    void onBought(const TankItem& item);
    void toggleShopKinds();
    void showMeters();
    /// The eye hides the controls, and the next tap brings them back.
    void removeUI();
    void addUI();
    void showControls(bool shown);
    void fade(DisplayObject& object, bool shown);

    Sprite* rubinBar_ = nullptr;
    bool removedUI_ = false;  ///< The eye has hidden the controls.
    Handle metersEnd_;
};

}  // namespace quintara
