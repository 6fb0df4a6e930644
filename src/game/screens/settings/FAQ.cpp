#include "game/screens/settings/FAQ.h"

#include "engine/controls/ScrollContainer.h"
#include "game/consts/Prefs.h"

namespace quintara {
namespace {

/// The text with an empty line before each question, unless that opens the whole list.
std::string setApart(std::string text, bool opensList) {
    constexpr std::string_view kQuestion = "\u0095\t";
    for (auto at = text.find(kQuestion, opensList ? 1 : 0); at != std::string::npos;
         at = text.find(kQuestion, at + 2)) {
        text.insert(at, "\n");
    }
    return text;
}

}  // namespace

void FAQ::onAddedToStage() {
    playSFX("help");
    openPanel(textures().bigBg, 0.94);
    addTitle("FAQ", 0.06, 0.072);

    const Rect window = panel.part(0.05, 0.125, 0.9, 0.8);
    auto& list = body->add<ScrollContainer>(window.width, window.height);
    list.setPosition({window.x, window.y});
    // The margins keep the letters off the panel's rim and from under the scroll bar.
    Rect box{0.04 * window.width, 0, 0.92 * window.width, 0};
    for (const char* block : {"faq1", "faq2", "faq3", "faq4"}) {
        auto& field = Utils::generateTextField(list.content(), setApart(Prefs::text(block), box.y == 0),
                                               0.04 * panel.width, kTitleText, box, FontsType::ULTRA_REGULAR,
                                               HAlign::Left, VAlign::Top);
        field.fitHeightToText();
        box.y += field.boxHeight;
    }
    closeBtn = &addCloseButton(0.1);
}

}  // namespace quintara
