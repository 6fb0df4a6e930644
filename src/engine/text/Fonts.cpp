/*
 * Loads faces and sets text with them. Both ways of setting text build a Typesetter for that one
 * call, from the named face and the fallback, and give an empty result when neither exists.
 * Layouts keep plain pointers to the faces, so they must be dropped before a face is replaced.
 */
#include "engine/text/Fonts.h"

namespace quintara {

Result<> Fonts::addFace(const std::string& name, Bytes file) {
    auto face = Face::open(std::move(file));
    if (!face) return face.failure();
    faces_[name] = std::move(*face);
    return {};
}

Result<> Fonts::setFallback(Bytes file) {
    auto face = Face::open(std::move(file));
    if (!face) return face.failure();
    fallback_ = std::move(*face);
    return {};
}

Rect Fonts::measure(std::string_view text, const TextStyle& style, double width) {
    Face* face = find(style.fontName);
    return face ? Typesetter(text, *face, fallback_.get()).measure(style.size, width) : Rect();
}

TextLayout Fonts::layOut(std::string_view text, const TextStyle& style, double width, double height) {
    Face* face = find(style.fontName);
    return face ? Typesetter(text, *face, fallback_.get()).layOut(style, width, height) : TextLayout();
}

Face* Fonts::find(const std::string& name) const {
    const auto found = faces_.find(name);
    return found == faces_.end() ? fallback_.get() : found->second.get();
}

}  // namespace quintara
