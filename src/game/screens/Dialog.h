#pragma once

#include "game/items/MenuButtons.h"
#include "game/screens/Look.h"

namespace quintara {

/// What the popups share: the dimming layer, a panel picture in a body that can move as one, a title
/// and buttons. The body lies at the stage's origin, so its children are placed in stage coordinates,
/// most easily as fractions of `panel`.
class Dialog : public Sprite {
protected:
    /// Dims the stage and adds the body with its panel picture: `width` of the stage's width, centred
    /// across, with its middle at `middle` of the stage's height.
    void openPanel(const Texture& picture, double width, double middle = 0.5);

    // Titles, messages and buttons are as large in one dialog as in another, whatever its panel.
    // `down` is where the middle of one lies, as a fraction of the panel's height.

    double titleSize() const;
    double messageSize() const;

    /// A title across the panel, clear of a close button.
    TextField& addTitle(const std::string& text, double down);
    /// A text across the panel, with room for `lines` lines.
    TextField& addMessage(const std::string& text, double down, int lines = 1);
    /// A button centred across the panel.
    MenuButtons& addButton(ButtonsType type, double down, const std::string& caption = "",
                           const char* fontType = FontsType::ULTRA_REGULAR);
    /// A button without a caption, `height` of the panel's height, with its middle `across` the panel.
    MenuButtons& addPictureButton(ButtonsType type, double height, double across, double down);
    /// The close button, on the panel's top right corner and wholly on the stage.
    MenuButtons& addCloseButton();
    /// The same with a size of its own, `height` of the panel's height.
    MenuButtons& addCloseButton(double height);

    Quad* dimLayer = nullptr;
    Sprite* body = nullptr;
    Rect panel;
};

}  // namespace quintara
