#pragma once

#include <string>
#include <string_view>

#include "engine/display/TextField.h"
#include "platform/Files.h"

namespace quintara {

/// The faces that text fields ask for by name, and the measuring of text in them.
class Fonts {
public:
    Result<> addFace(const std::string& name, Bytes file);
    /// The face that supplies the letters which the others lack.
    Result<> setFallback(Bytes file);

    /// What `text` covers at the style's full size when it is wrapped at `width`.
    Rect measure(std::string_view text, const TextStyle& style, double width);
};

}  // namespace quintara
