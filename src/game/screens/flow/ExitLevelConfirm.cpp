/*
 * Builds the confirmation in one pass: the type picks the wording, then come the panel, the
 * message with its energy picture, and the two buttons.
 */
#include "game/screens/flow/ExitLevelConfirm.h"

namespace quintara {

void ExitLevelConfirm::onAddedToStage() {
    const bool restart = type_ == ConfirmType::RESTART;
    const std::string action = restart ? "RESTART" : "EXIT";

    playSFX("open_windows");
    openPanel(textures().middleBg, 1);
    addTitle(action + " LEVEL", 0.18);

    auto& message = addMessage("it will take 1", 0.47, 3);
    // The energy stands right after the middle line, which is measured before the others join it.
    const Point lineEnd = message.bounds().center() + Point{message.textWidth() / 2, 0};
    addImageOfHeight(*body, textures().energy, 1.1 * messageSize()).place(lineEnd, -0.2, 0.5);
    message.text = std::string("If you ") + (restart ? "restart" : "exit") +
                   " level now\nit will take 1\nto play again.";

    exitBtn = &addButton(ButtonsType::ORANGE, 0.77, action);
    backBtn = &addButton(ButtonsType::RED, 0.77, "BACK");
    // Both buttons are moved apart by 0.54 of a button's width, so that equally wide ones keep a
    // gap of 0.08 widths.
    const double offset = 0.54 * exitBtn->width();
    exitBtn->x -= offset;
    backBtn->x += offset;
}

}  // namespace quintara
