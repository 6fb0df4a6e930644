/*
 * Builds the settings popup and carries the slider values to the sound system on every frame while
 * it is open. On removal it does so once more, then rounds the values, stores them with the
 * player's data and saves. The Connect button also holds a state: while it is touchable the
 * connect bonus is on offer, and diasableConnectBtn ends that.
 */
#include "game/screens/settings/Settings.h"

#include "engine/controls/Slider.h"
#include "game/consts/Prefs.h"
#include "game/social/ConnectBonus.h"

namespace quintara {
namespace {

constexpr Color kBoxOutline = 0x2E3410;

TextField& addBoxText(Sprite& parent, const std::string& text, double size, const Rect& box) {
    auto& field = addLabel(parent, text, size, box, FontsType::BOLD, kBoxOutline);
    field.style.hAlign = HAlign::Left;
    return field;
}

}  // namespace

void Settings::onAddedToStage() {
    playSFX("open_windows");
    openPanel(textures().levelCompleteBgTexture, 0.9);
    addTitle("SETTINGS", 0.115);
    closeBtn = &addCloseButton();
    addSocialBox(0.28);
    sliderSound = &addVolumeBox("Sound", "soundsVolume", 0.475);
    sliderMusic = &addVolumeBox("Music", "musicVolume", 0.67);
    faqBtn = &addButton(ButtonsType::ORANGE, 0.85, "FAQ", FontsType::BOLD);
    // Listens only now that both sliders exist, because onEnterFrame reads them without a check.
    stage().enterFrame.listen(*this, [this](double /*seconds*/) { onEnterFrame(); });
}

void Settings::onRemovedFromStage() {
    // Picks up a slider movement made since the last frame, so that what is heard agrees with what
    // is saved.
    onEnterFrame();
    // The attribute is read back with getInt, hence the rounding: 70.6 is stored as 71.
    Prefs::player().set("musicVolume", std::lround(sliderMusic->value()));
    Prefs::player().set("soundsVolume", std::lround(sliderSound->value()));
    Prefs::save();
}

void Settings::diasableConnectBtn() {
    captionConnectBtn("Connected");
    connectBtn->touchable = false;
    connectBtn->greyscale = true;
}

Rect Settings::addBox(const Texture& picture, const std::string& label, double down) {
    auto& image = addImageOfWidth(*body, picture, 0.78 * panel.width);
    image.centerOn(panel.at(0.5, down));
    const Rect box = image.bounds();
    addBoxText(*body, label, 0.27 * box.height, box.part(0.07, 0.13, 0.45, 0.34));
    return box;
}

void Settings::addSocialBox(double down) {
    const Rect box = addBox(textures().boxOrange, "Facebook", down);
    const Rect line = box.part(0.07, 0.5, 0.36, 0.34);
    auto& earn =
        addBoxText(*body, "Earn     " + std::to_string(ConnectBonus::gems()), 0.23 * box.height, line);
    auto& gem = addImageOfHeight(*body, textures().rubin, 0.28 * box.height);
    // Puts the gem just after the text: a text 120 wide in a line of 200 gives 0.6 + 0.03 = 0.63
    // of the line. The limit of 1 stops a longer text from pushing the gem further towards the
    // button.
    gem.place(line.at(std::min(1.0, earn.textWidth() / line.width) + 0.03, 0.5), 0, 0.5);

    connectBtn = &body->add<MenuButtons>(ButtonsType::CONNECT_BTN, 0.48 * box.height);
    connectBtn->place(box.at(0.95, 0.49), 1, 0.5);
    captionConnectBtn("Connect");
    // A player with an "fb" entry counts as connected and gets the grey button, so the bonus is
    // not offered again.
    if (!Prefs::player().get("fb").empty()) diasableConnectBtn();
}

Slider& Settings::addVolumeBox(const std::string& label, const char* attribute, double down) {
    const Rect box = addBox(textures().boxGreen, label, down);
    auto& slider = body->add<Slider>(textures().musicControlBg, textures().musicControlIndicator,
                                     0.86 * box.width, 0.44 * box.height);
    slider.centerOn(box.at(0.5, 0.66));
    slider.setValue(Prefs::player().getInt(attribute));
    return slider;
}

// Removes the earlier caption first, so it can be called again to change the text, as
// diasableConnectBtn does.
void Settings::captionConnectBtn(const std::string& caption) {
    const Rect face = connectBtn->face();
    connectBtn->removeBuyBtnSprite();
    Utils::generateTextField(connectBtn->addBuyBtnSprite(), caption, 0.42 * face.height, kOrangeButtonText,
                             face);
}

void Settings::onEnterFrame() const {
    KestrinSounds& sounds = KestrinSounds::getInstance();
    // The two take different scales: the music gets the slider's own value, the sounds a fraction
    // of the slider's maximum.
    sounds.musicVolume(sliderMusic->value());
    sounds.soundVol = sliderSound->value() / Slider::kMaximum;
}

}  // namespace quintara
