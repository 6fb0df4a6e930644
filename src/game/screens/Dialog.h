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

    // Sizes and places are fractions of the panel's height.

    /// A title across the panel, clear of a close button, with its middle `down` from the panel's top.
    TextField& addTitle(const std::string& text, double size, double down);
    /// A button centred across the panel, with its middle `down` from the panel's top.
    MenuButtons& addButton(ButtonsType type, double height, double down, const std::string& caption = "",
                           const char* fontType = FontsType::ULTRA_REGULAR);
    /// The close button, on the panel's top right corner and wholly on the stage.
    MenuButtons& addCloseButton(double height);

    Quad* dimLayer = nullptr;
    Sprite* body = nullptr;
    Rect panel;
};

}  // namespace quintara
