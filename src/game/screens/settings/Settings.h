#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

class Slider;

/// The popup for the two volumes, for connecting to the social network and for the FAQ. The sliders act at
/// once; their values are saved when it closes.
class Settings : public Dialog {
public:
    MenuButtons* closeBtn = nullptr;
    MenuButtons* connectBtn = nullptr;
    MenuButtons* faqBtn = nullptr;
    Slider* sliderMusic = nullptr;
    Slider* sliderSound = nullptr;

    /// "Disable": the Connect button turns into a grey "Connected".
    void diasableConnectBtn();
    bool offersConnection() const { return connectBtn->touchable; }

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    /// A box with its label in the upper left; `down` is its middle, as a fraction of the panel's height.
    Rect addBox(const Texture& picture, const std::string& label, double down);
    void addSocialBox(double down);
    Slider& addVolumeBox(const std::string& label, const char* attribute, double down);
    void captionConnectBtn(const std::string& caption);
    void onEnterFrame() const;
};

}  // namespace quintara
