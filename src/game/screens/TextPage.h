#pragma once

#include <string_view>

#include "game/screens/Dialog.h"

namespace quintara {

class ScrollContainer;

/// A dialog that is a title over a long, scrolling text. A line that begins with a bullet or a dash
/// hangs from it, and headings stand out.
class TextPage : public Dialog {
public:
    MenuButtons* closeBtn = nullptr;

protected:
    /// A line begins with this to get a bullet.
    static constexpr std::string_view kBullet = "\u0095\t";

    void openPage(const std::string& title);
    /// Appends the lines of a text to the page.
    void addLines(const std::string& text);

private:
    virtual bool isHeading(std::string_view line) const = 0;
    void addLine(std::string_view line);

    ScrollContainer* list_ = nullptr;
    double bottom_ = 0;  ///< Of the lines so far, in the list's content.
};

}  // namespace quintara
