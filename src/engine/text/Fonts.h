#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/TextField.h"
#include "engine/text/Typesetter.h"
#include "platform/Files.h"

namespace quintara {

/// The faces that text fields ask for by name, and the measuring of text in them. Text that names no
/// known face is set in the fallback.
class Fonts {
public:
    Result<> addFace(const std::string& name, Bytes file);
    /// The face that supplies the letters which the others lack.
    Result<> setFallback(Bytes file);

    /// What `text` covers at the style's full size when it is wrapped at `width`. Words stay whole.
    Rect measure(std::string_view text, const TextStyle& style, double width);
    /// Places `text` in a box, smaller than the style says if it would not fit otherwise.
    TextLayout layOut(std::string_view text, const TextStyle& style, double width, double height);

private:
    Face* find(const std::string& name) const;

    std::map<std::string, std::unique_ptr<Face>> faces_;
    std::unique_ptr<Face> fallback_;
};

}  // namespace quintara
