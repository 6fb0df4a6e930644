/*
 * Passes the field's work on: numbers to `parseInt`, measuring to the stage's fonts, drawing to
 * the painter.
 */
#include "engine/display/TextField.h"

#include "engine/core/Numbers.h"
#include "engine/display/Painter.h"
#include "engine/display/Stage.h"
#include "engine/text/Fonts.h"

namespace quintara {

int TextField::number() const {
    return parseInt(text);
}

// Goes through the stage, so the field must have been added to it.
double TextField::textWidth() const {
    return stage().fonts().measure(text, style, boxWidth).width;
}

double TextField::textHeight() const {
    return stage().fonts().measure(text, style, boxWidth).height;
}

void TextField::accept(Painter& painter) const {
    painter.paint(*this);
}

}  // namespace quintara
