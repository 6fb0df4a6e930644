/*
 * Builds the parts that popups have in common and places them by fractions of the panel picture.
 * openPanel must run first, because the other builders add to the body it creates and measure from
 * the panel it records. Texts and standard buttons take their size from the control unit instead
 * of the panel.
 */
#include "game/screens/Dialog.h"

namespace quintara {
namespace {

// In control units.
constexpr double kTitleSize = 0.078;
constexpr double kMessageSize = 0.056;
constexpr double kButtonHeight = 0.128;

/// A box across the panel for lines whose sizes add up to `ems` pixels.
Rect textBox(const Rect& panel, double down, double ems) {
    // The box is a quarter higher than its lines: 80 pixels of text on a panel 400 high give 0.25,
    // so a `down` of 0.5 spans 0.375 to 0.625.
    const double height = 1.25 * ems / panel.height;
    return panel.part(0.1, down - height / 2, 0.8, height);
}

}  // namespace

void Dialog::openPanel(const Texture& picture, double width, double middle) {
    dimLayer = &addDimLayer(*this);
    body = &add<Sprite>();
    auto& image = addImageOfWidth(*body, picture, width * stageWidth());
    image.centerOn(stageRect().at(0.5, middle));
    // Read after centring, so that it holds the picture's final place.
    panel = image.bounds();
}

double Dialog::titleSize() const {
    return kTitleSize * controlUnit(*this);
}

double Dialog::messageSize() const {
    return kMessageSize * controlUnit(*this);
}

TextField& Dialog::addTitle(const std::string& text, double down) {
    const double lines = 1 + static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    return addHeadline(*body, text, titleSize(), textBox(panel, down, lines * titleSize()));
}

TextField& Dialog::addMessage(const std::string& text, double down, int lines) {
    return addLabel(*body, text, messageSize(), textBox(panel, down, lines * messageSize()));
}

MenuButtons& Dialog::addButton(ButtonsType type, double down, const std::string& caption,
                               const char* fontType) {
    auto& button = body->add<MenuButtons>(type, kButtonHeight * controlUnit(*this), caption, fontType);
    button.centerOn(panel.at(0.5, down));
    return button;
}

MenuButtons& Dialog::addPictureButton(ButtonsType type, double height, double across, double down) {
    auto& button = body->add<MenuButtons>(type, height * panel.height);
    button.centerOn(panel.at(across, down));
    return button;
}

MenuButtons& Dialog::addCloseButton() {
    // Divided by the panel's height because the overload multiplies by it again.
    return addCloseButton(kButtonHeight * controlUnit(*this) / panel.height);
}

MenuButtons& Dialog::addCloseButton(double height) {
    auto& button = body->add<MenuButtons>(ButtonsType::CLOSE, height * panel.height);
    button.place(panel.at(1, 0), 0.8, 0.2);
    // Where the panel reaches the stage's right or top edge, the button is moved back inside.
    button.x = std::min(button.x, stageWidth() - button.width());
    button.y = std::max(button.y, 0.0);
    return button;
}

}  // namespace quintara
