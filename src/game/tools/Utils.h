#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Display.h"
#include "engine/io/Xml.h"
#include "game/consts/FontsType.h"

/// Small tools that every screen uses.
namespace quintara::Utils {

// What `getDevice` answers.
inline constexpr std::string_view IPHONE_1G = "iPhone1,1";
inline constexpr std::string_view IPHONE_3G = "iPhone1";
inline constexpr std::string_view IPHONE_3GS = "iPhone2";
inline constexpr std::string_view IPHONE_4 = "iPhone3";
inline constexpr std::string_view IPHONE_4S = "iPhone4";
inline constexpr std::string_view IPHONE_5 = "iPhone5";
inline constexpr std::string_view IPHONE_6PLUS = "iPhone";
inline constexpr std::string_view TOUCH_1G = "iPod1,1";
inline constexpr std::string_view TOUCH_2G = "iPod2,1";
inline constexpr std::string_view TOUCH_3G = "iPod3,1";
inline constexpr std::string_view TOUCH_4G = "iPod4,1";
inline constexpr std::string_view TOUCH_5PLUS = "iPod";
inline constexpr std::string_view IPAD_1 = "iPad1";
inline constexpr std::string_view IPAD_2 = "iPad2";
inline constexpr std::string_view IPAD_3 = "iPad3";
inline constexpr std::string_view IPAD_4PLUS = "iPad";
inline constexpr std::string_view UNKNOWN = "unknown";

/// Adds a text field with the box `box` to `parent`. Its text is `txt` followed by two blanks.
TextField& generateTextField(Sprite& parent, const std::string& txt, double size, Color color,
                             const Rect& box, const char* fontName = FontsType::ULTRA_REGULAR,
                             HAlign hAlign = HAlign::Center, VAlign vAlign = VAlign::Center);

/// Scales an object to cover the stage, proportions kept and centred across. The first stands on the
/// stage's bottom edge, the second is centred both ways.
void placeBackground(DisplayObject& object);
void placeBackgroundNative(DisplayObject& object);

/// "MM:SS", with as many minutes as there are; "00:00" for a negative count.
std::string convertIntToTime(std::int64_t sec);
/// The model of an iOS device, as one of the constants above.
std::string_view getDevice();
bool convertStrToBoolean(std::string_view str);
/// The piece code, 1 to 5, of a colour's name in a file; red for a name it does not know.
int convertXMLFishType(std::string_view type);

/// Writes the saved file and makes `xml` the live document. A write that fails leaves the old file whole
/// and goes to the diagnostic output; the next save tries again.
void saveXml(const Xml& xml);
/// Reports an input or output error in the diagnostic output, and does nothing else.
void onError(std::string_view subject, const Failure& failure);

}  // namespace quintara::Utils
