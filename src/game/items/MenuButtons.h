#pragma once

#include <string>

#include "engine/Display.h"
#include "game/consts/ButtonsType.h"
#include "game/consts/FontsType.h"

namespace quintara {

/// The one button widget: a normal and a pressed picture, and a caption or content of the owner's making.
/// It gives the press look and the click only; what a tap does is up to its screen or the dispatcher.
class MenuButtons : public Sprite {
public:
    MenuButtons(ButtonsType type, double height, std::string text = "",
                const char* fontType = FontsType::ULTRA_REGULAR)
        : type_(type), height_(height), text_(std::move(text)), fontType_(fontType) {}

    /// The button's picture in its own coordinates, in which the content is composed.
    Rect face() const { return btn_->bounds(); }

    /// A new, empty content sprite to fill, which shrinks with the press and takes no touches.
    Sprite& addBuyBtnSprite();
    /// Content that is a caption, `size` of the button's height, with a picture in the run of blanks that it
    /// leaves for one.
    void addCaptionWithIcon(const std::string& text, double size, Color color, const Texture& icon);
    /// Disposes the content sprite added last, if it is still there.
    void removeBuyBtnSprite() { tmpSpr_.dispose(); }

    /// For a choice among buttons: these show the pressed or the normal picture, and end the press look.
    void active();
    void deactive();
    bool isActive() const { return !btn_->visible; }

protected:
    void onAddedToStage() override;

private:
    TextField& addCaption(bool pressed);
    void onTouch(const TouchEvent& event);
    void showPicture(bool pressed);
    void showPressLook(bool pressed);

    ButtonsType type_;
    double height_;
    std::string text_;
    const char* fontType_;
    Image* btn_ = nullptr;
    Image* btnActive_ = nullptr;
    TextField* textfield_ = nullptr;
    TextField* textfieldActive_ = nullptr;
    Sprite* btnTextContainer_ = nullptr;
    Ref<Sprite> tmpSpr_;
    bool activating_ = false;  ///< The press look is off for good.
};

}  // namespace quintara
