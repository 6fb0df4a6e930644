#pragma once

#include <vector>

#include "game/items/MenuButtons.h"

namespace quintara {

/// A plate with buttons that grow out of one point of it and shrink back into it. It starts closed.
class PopOutGroup : public Sprite {
public:
    /// The plate is `height` pixels high and stands on the stage's bottom edge, `across` 0 at the left
    /// and 1 at the right. The buttons come out of the same fraction of its own bottom edge.
    PopOutGroup(Texture picture, double height, double across)
        : picture_(std::move(picture)), height_(height), across_(across) {}

    Image* plate = nullptr;

    /// Adds a button whose middle, when open, is `distance` plate heights from the point it comes out of,
    /// in the direction `angle`, in degrees clockwise from straight up.
    MenuButtons& addButton(ButtonsType type, double height, double angle, double distance);

    /// From the start of an opening to the end of a closing.
    bool isOpen() const { return buttons_.front().button->visible; }
    /// Clicks, and closes an open group or opens a closed one.
    void toggle();

protected:
    void onAddedToStage() override;

private:
    struct PopOut {
        MenuButtons* button;
        Point openPlace;
        double closedScale;
    };

    Point anchor() const { return stageRect().at(across_, 1); }
    void open(const PopOut& popOut);
    void close(const PopOut& popOut);

    Texture picture_;
    double height_;
    double across_;
    std::vector<PopOut> buttons_;
};

}  // namespace quintara
