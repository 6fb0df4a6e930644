#pragma once

// What many screens build alike: sized pictures, looping clips, the dimming layer, the title look and the
// bouncing entrance. It also brings in what every screen needs: textures, sounds and the text factory.

#include "engine/Display.h"
#include "game/items/UITextures.h"
#include "game/tools/KestrinSounds.h"
#include "game/tools/Utils.h"

namespace quintara {

constexpr Color kTitleText = 0xF5F9FC;
constexpr Color kTitleOutline = 0x166FBF;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kHighlightText = 0xFFE45C;
constexpr Color kDeepBlue = 0x0C2C73;
constexpr Color kDeepGreen = 0x14602A;
constexpr Color kOrangeButtonText = 0x57310C;
constexpr double kClipFramesPerSecond = 24;

/// A picture at the parent's origin, sized by one side with its proportions kept.
Image& addImageOfWidth(Sprite& parent, const Texture& texture, double width);
Image& addImageOfHeight(Sprite& parent, const Texture& texture, double height);
/// A clip that is playing and loops.
MovieClip& addLoopingClip(Sprite& parent, const Frames& frames,
                          double framesPerSecond = kClipFramesPerSecond);

/// The length by which the controls along the stage's edges are sized: the stage's width, or less on a
/// stage that is wider than 2 : 3.
double controlUnit(const DisplayObject& object);

/// Half-transparent black over the whole stage, which takes every touch meant for what lies beneath.
Quad& addDimLayer(Sprite& parent);

/// The bold text of the shared overlays, with a blue glow and drop shadow. It takes no touches.
TextField& addTitleText(Sprite& parent, const std::string& text, double size, const Rect& box);

/// A plain text in the heavy face.
inline TextField& addHeavyText(Sprite& parent, const std::string& text, double size, Color color,
                               const Rect& box) {
    return Utils::generateTextField(parent, text, size, color, box);
}
/// A white text with a soft edge of the colour `edge`, to be read on any ground. It takes no touches.
TextField& addLabel(Sprite& parent, const std::string& text, double size, const Rect& box,
                    const char* fontName = FontsType::BOLD, Color edge = kDeepBlue);
/// A label for large sizes, whose edge grows with its letters: the title of a dialog.
TextField& addHeadline(Sprite& parent, const std::string& text, double size, const Rect& box);

/// Lays a picture into the run of blanks that a centred caption of one line leaves for it.
Image& addIconInGap(TextField& caption, const Texture& icon);

/// Bounces an object in over half a second, from a point at `origin` of its parent to where it stands now.
Tween& growIn(DisplayObject& object, Point origin);
/// Slides an object up to where it stands now, from one stage height lower.
Tween& slideIn(DisplayObject& object, double seconds);

}  // namespace quintara
