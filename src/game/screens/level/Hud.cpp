#include "game/screens/level/Hud.h"

#include "game/consts/Prefs.h"
#include "game/items/MenuButtons.h"
#include "game/screens/Look.h"
#include "game/screens/level/LevelFile.h"

namespace quintara {
namespace {

/// The height of the level label and the goal panel together, in heights of the panel.
constexpr double kLabelAndPanel = 1.27;

double cellSizeFor(double stageWidth) {
    if (Prefs::iphone5) return std::floor(stageWidth / 7.2);
    return std::floor(Prefs::ipad ? stageWidth * 0.11 : stageWidth / 8);
}

/// The girl and the boy, in the middle of the band above the frame.
Rect addDivers(Sprite& screen, double bandHeight) {
    auto& divers = screen.add<Sprite>();
    const auto& girlInGame = addLoopingClip(divers, textures().girlInGame);
    auto& boyInGame = addLoopingClip(divers, textures().boyInGame);
    boyInGame.x = 1.1 * girlInGame.width();
    divers.scaleToWidth(0.45 * screen.stageWidth());
    // A tablet's band is so low that their fins would reach the captions on the frame.
    divers.scaleToHeight(std::min(divers.height(), 0.87 * bandHeight));
    divers.centerOn({screen.stageWidth() / 2, bandHeight / 2});
    divers.touchable = false;
    return divers.bounds();
}

}  // namespace

Hud::Hud(Sprite& screen, int level, bool movesLevel, double backgroundHeight)
    : cellSize(cellSizeFor(screen.stageWidth())) {
    const Rect stage = screen.stageRect();
    const double windowHeight = kWindowRows * kPitch * cellSize;
    window = {0, std::round(stage.height - 0.1 * backgroundHeight - windowHeight), stage.width, windowHeight};

    const Rect frame = addFrame(screen);
    addPanels(screen, level, movesLevel, addDivers(screen, frame.y), frame.y);

    pauseBtn = &screen.add<MenuButtons>(ButtonsType::PAUSE, 0.07 * backgroundHeight);
    const double margin = 0.1 * pauseBtn->width();
    pauseBtn->place({margin, stage.height - margin}, 0, 1);
}

Rect Hud::addFrame(Sprite& screen) {
    const double boardWidth = (kColumns * kPitch - (kPitch - 1)) * cellSize;
    auto& picture = addImageOfWidth(screen, textures().aroundFieldTexture, 1.1 * boardWidth);
    picture.place(window.at(0.5, 0), 0.5, 0.07);
    picture.touchable = false;
    const Rect frame = picture.bounds();

    const Texture& goalBar = textures().targetPercBarTexture;
    goalGroove = frame.part(0.24, 0.03, 0, 0.0225);
    goalGroove.width = goalGroove.height * goalBar.width / goalBar.height;

    auto& scoreBar = addImageOfHeight(screen, textures().scorePercBarTexture, 0.03 * frame.height);
    scoreBar.place({frame.at(0.595, 0).x, goalGroove.center().y}, 0, 0.5);
    scoreGroove = scoreBar.bounds();
    addGrooveCaption(screen, "Score", scoreGroove);
    return frame;
}

void Hud::addPanels(Sprite& screen, int level, bool movesLevel, const Rect& divers, double bandHeight) {
    // As tall as the divers, unless the label and the panel under it would then reach over the frame.
    const double height = std::min(divers.height, bandHeight / kLabelAndPanel);
    // A high band lets them come down from the screen's rounded corners, towards the divers.
    const double top = std::min((bandHeight - kLabelAndPanel * height) / 2, 0.135 * screen.stageWidth());
    const Rect label{0, top, divers.x, 0.3 * height};
    addLabel(screen, "Level " + std::to_string(level), 0.7 * label.height, label, FontsType::ULTRA_REGULAR);

    auto& goalPanel = addImageOfHeight(screen, textures().gameTargetBgTexture, height);
    goalPanel.place(label.at(0.5, 1), 0.5, 0.04);
    targetBg = goalPanel.bounds();
    auto& needed = addHeavyText(screen, "Needed:", 0.14 * targetBg.height, kPanelText,
                                targetBg.part(0.08, 0.14, 0.56, 0.2));
    needed.rotation = degrees(-10);

    const Texture& limitPicture = movesLevel ? textures().movesLeftTexture : textures().timeLeftTexture;
    auto& limit = addImageOfHeight(screen, limitPicture, 0.9 * height);
    limit.place({screen.stageWidth(), targetBg.bottom()}, 1, 1);
    limitPanel = limit.bounds();
}

TextField& Hud::addGrooveCaption(Sprite& screen, const std::string& text, const Rect& groove) {
    const double height = 0.036 * screen.stageWidth();
    const Rect box{groove.x, groove.center().y - 1.55 * height, groove.width, height};
    return addLabel(screen, text, 0.9 * height, box, FontsType::ULTRA_REGULAR);
}

}  // namespace quintara
