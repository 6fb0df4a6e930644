/*
 * Builds a dialog page whose text grows downwards line by line inside a scroll container. openPage
 * must run first, because addLines and addLine measure and fill list_. The running height bottom_
 * carries on from one addLines call to the next.
 */
#include "game/screens/TextPage.h"

#include <sstream>

#include "engine/controls/ScrollContainer.h"

namespace quintara {
namespace {

// Of the list's width. The margin keeps the letters off the panel's trimmings and the scroll bar.
constexpr double kMargin = 0.075;
constexpr double kTextSize = 0.045;

// In ems.
constexpr double kIndent = 0.8;
constexpr double kLineGap = 0.2;
constexpr double kHeadingGap = 0.6;

}  // namespace

void TextPage::openPage(const std::string& title) {
    playSFX("help");
    openPanel(textures().bigBg, 1);
    addTitle(title, 0.073);
    const Rect window = panel.part(0.05, 0.125, 0.9, 0.8);
    list_ = &body->add<ScrollContainer>(window.width, window.height);
    list_->setPosition({window.x, window.y});
    closeBtn = &addCloseButton();
}

void TextPage::addLines(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) addLine(line);
}

void TextPage::addLine(std::string_view line) {
    const double em = kTextSize * list_->width();
    // A line holding only a carriage return is blank too, so text with Windows line ends keeps its
    // gaps. Blank lines add space but no field.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
        bottom_ += kHeadingGap * em;
        return;
    }
    const bool heading = isHeading(line);
    // On a list 400 wide an em is 18, so a plain line starts 3.6 below the last one and a heading
    // 10.8.
    const double top = bottom_ + (heading ? kHeadingGap : kLineGap) * em;
    const auto addField = [&](std::string_view text, double indent) {
        const Rect box{kMargin * list_->width() + indent, top, (1 - 2 * kMargin) * list_->width() - indent,
                       0};
        auto& field = Utils::generateTextField(list_->content(), std::string(text), em,
                                               heading ? kHighlightText : kTitleText, box,
                                               FontsType::ULTRA_REGULAR, HAlign::Left, VAlign::Top);
        field.fitHeightToText();
        bottom_ = top + field.boxHeight;
    };
    // Mark and text share the same top, and the text's own field starts 0.8 em in, so its wrapped
    // lines stay clear of the mark. The text goes second, so its height is the one left in
    // bottom_.
    for (const std::string_view mark : {kBullet, std::string_view("- ")}) {
        if (!line.starts_with(mark)) continue;
        addField(mark, 0);
        return addField(line.substr(mark.size()), kIndent * em);
    }
    addField(line, 0);
}

}  // namespace quintara
