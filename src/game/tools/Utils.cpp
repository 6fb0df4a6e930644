/*
 * Helpers without state of their own: they build text fields, fit backgrounds to the stage,
 * convert values read from files, name the device, save the document and report failures.
 * `saveXml` is the one that changes shared data, by replacing `Prefs::prefsXML`; its failures go
 * through `onError` to the platform's log.
 */
#include "game/tools/Utils.h"

#include <fmt/core.h>

#include <array>
#include <sstream>

#include "game/consts/Prefs.h"
#include "game/tools/Services.h"

namespace quintara::Utils {
namespace {

/// In the order in which they are tried: the catch-all of each family comes last.
constexpr std::array IOS_DEVICES = {IPHONE_1G,    IPHONE_3G, IPHONE_3GS, IPHONE_4,   IPHONE_4S,  IPHONE_5,
                                    IPHONE_6PLUS, IPAD_1,    IPAD_2,     IPAD_3,     IPAD_4PLUS, TOUCH_1G,
                                    TOUCH_2G,     TOUCH_3G,  TOUCH_4G,   TOUCH_5PLUS};

// Takes the larger of the two ratios, so that neither side falls short and the other may overhang.
// A picture of 100 by 50 on a stage of 400 by 300 gets max(4, 6) = 6 and becomes 600 by 300.
// `anchorDown` pairs the same height on both: 1 joins the bottom edges, 0.5 the middles.
void coverStage(DisplayObject& object, double anchorDown) {
    const Rect stage = object.stageRect();
    const Rect own = object.localBounds();
    object.setScale(std::max(stage.width / own.width, stage.height / own.height));
    object.place(stage.at(0.5, anchorDown), 0.5, anchorDown);
}

}  // namespace

TextField& generateTextField(Sprite& parent, const std::string& txt, double size, Color color,
                             const Rect& box, const char* fontName, HAlign hAlign, VAlign vAlign) {
    auto& field = parent.add<TextField>(box.width, box.height, txt + "  ",
                                        TextStyle{fontName, size, color, hAlign, vAlign});
    field.setPosition({box.x, box.y});
    return field;
}

void placeBackground(DisplayObject& object) {
    coverStage(object, 1);
}

void placeBackgroundNative(DisplayObject& object) {
    coverStage(object, 0.5);
}

// 125 seconds give "02:05" and 3725 give "62:05", as minutes are not carried into hours.
std::string convertIntToTime(std::int64_t sec) {
    sec = std::max<std::int64_t>(sec, 0);
    return fmt::format("{:02}:{:02}", sec / 60, sec % 60);
}

// Expects four words, such as "iPhone OS 7.1 iPhone5,2", and looks for the constants in the last;
// this one answers "iPhone5". The first match wins: "iPhone1,1" also contains "iPhone1" and
// "iPhone", so the longer constant must be tried before them. A text with fewer words ends in
// `UNKNOWN`.
std::string_view getDevice() {
    std::string first, second, version, model;
    std::istringstream(platform().device.osDescription()) >> first >> second >> version >> model;
    if (first != "iPhone" || second != "OS") return UNKNOWN;
    for (const std::string_view device : IOS_DEVICES) {
        if (model.find(device) != std::string::npos) return device;
    }
    return UNKNOWN;
}

bool convertStrToBoolean(std::string_view str) {
    // The comparison is exact: "True", "1" and an empty text are all false.
    return str == "true";
}

int convertXMLFishType(std::string_view type) {
    // The position gives the code, so the order matters: "purpleFish" stands at index 2 and
    // answers 3.
    constexpr std::array kNames = {"redFish", "yellowFish", "purpleFish", "greenFish", "blueFish"};
    const auto* found = std::find(kNames.begin(), kNames.end(), type);
    return found == kNames.end() ? 1 : static_cast<int>(found - kNames.begin()) + 1;
}

void saveXml(const Xml& xml) {
    if (const auto saved = platform().storage.write(Prefs::prefsFileName, xml.toFileText()); !saved) {
        onError("Cannot save " + Prefs::prefsFileName, saved.failure());
    }
    // Done even when the write failed, so that the run goes on with the new state.
    Prefs::prefsXML = xml;
}

void onError(std::string_view subject, const Failure& failure) {
    trace(fmt::format("{}: {}", subject, failure.reason));
}

}  // namespace quintara::Utils
