#pragma once

#include "engine/Display.h"

namespace quintara {

class MenuButtons;

/// From the middle of a cell to the middle of the next, in cells.
constexpr double kPitch = 1.03;
/// The text on the goal panel and the limit panel.
constexpr Color kPanelText = 0x004090;

/// The part of the level screen that never changes: the divers, the board's frame, the panels with their
/// labels, and the pause button. It tells the others where their counters go, in stage coordinates.
struct Hud {
    Hud(Sprite& screen, int level, bool movesLevel, double backgroundHeight);

    /// A caption just above one of the grooves.
    static TextField& addGrooveCaption(Sprite& screen, const std::string& text, const Rect& groove);

    double cellSize;  ///< In whole pixels.
    Rect window;      ///< As wide as the stage; shows eight rows of the board.
    Rect targetBg;    ///< The goal panel.
    Rect limitPanel;  ///< For the moves or the time.
    Rect goalGroove;  ///< This and the next lie on the frame's top edge.
    Rect scoreGroove;
    MenuButtons* pauseBtn;

private:
    Rect addFrame(Sprite& screen);
    void addPanels(Sprite& screen, int level, bool movesLevel, const Rect& divers, double bandHeight);
};

}  // namespace quintara
