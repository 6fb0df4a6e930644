#pragma once

#include <string>

#include "engine/Display.h"
#include "engine/io/Xml.h"

namespace quintara {

/// One level's challenge as every screen draws it: a bubble with the level's number or a tick, and a plate
/// with the task and the keys that it earns. Its origin is its top left corner, and it is about 5.3 times
/// as wide as it is high.
class ChallengeBar : public Sprite {
public:
    /// A tick, or one of two words over the level's number.
    enum class Bubble { Tick, Lvl, New };

    /// `level` is the saved record of a level with a challenge, and `height` in pixels.
    ChallengeBar(Xml level, Bubble bubble, double height)
        : level_(std::move(level)), bubble_(bubble), height_(height) {}

    /// The bubble before a play: a tick once it is done, else "NEW" until the level's first play.
    static Bubble bubbleBeforePlay(const Xml& level);
    /// The height at which a bar is this wide.
    static double heightForWidth(double width);

    /// The task of a challenge, with its parameters as they are stored; empty for an unknown type or colour.
    static std::string convertTypeToStr(const std::string& type, const std::string& param1 = "",
                                        const std::string& param2 = "", const std::string& param3 = "");
    /// The name of a piece code; empty for any but "1" to "5".
    static std::string convertFishToStr(const std::string& code);

    /// Rewrites the "x N" beside the key.
    void showKeyCount(int count) { keyCountText_->text = "x " + std::to_string(count); }
    /// Where the key picture is, in the bar's own coordinates.
    Rect keyBounds() const { return key_->bounds(); }

protected:
    void onAddedToStage() override;

private:
    void fillBubble(const Rect& bubble);
    void fillPlate(const Rect& plate);

    Xml level_;
    Bubble bubble_;
    double height_;
    Image* key_ = nullptr;
    TextField* keyCountText_ = nullptr;
};

}  // namespace quintara
