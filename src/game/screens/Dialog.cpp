#include "game/screens/Dialog.h"

namespace quintara {

void Dialog::openPanel(const Texture& picture, double width, double middle) {
    dimLayer = &addDimLayer(*this);
    body = &add<Sprite>();
    auto& image = addImageOfWidth(*body, picture, width * stageWidth());
    image.centerOn(stageRect().at(0.5, middle));
    panel = image.bounds();
}

TextField& Dialog::addTitle(const std::string& text, double size, double down) {
    const double lines = 1 + static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    const double height = 1.25 * size * lines;
    return addTitleText(*body, text, size * panel.height, panel.part(0.1, down - height / 2, 0.8, height));
}

MenuButtons& Dialog::addButton(ButtonsType type, double height, double down, const std::string& caption,
                               const char* fontType) {
    auto& button = body->add<MenuButtons>(type, height * panel.height, caption, fontType);
    button.centerOn(panel.at(0.5, down));
    return button;
}

MenuButtons& Dialog::addCloseButton(double height) {
    auto& button = body->add<MenuButtons>(ButtonsType::CLOSE, height * panel.height);
    button.place(panel.at(1, 0), 0.8, 0.2);
    button.x = std::min(button.x, stageWidth() - button.width());
    button.y = std::max(button.y, 0.0);
    return button;
}

}  // namespace quintara
