#pragma once

// One font file: HarfBuzz spaces its letters and FreeType draws them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/Files.h"

namespace quintara {

class Face;

/// A letter in a run of text. Lengths are ems.
struct Glyph {
    Face* face;
    unsigned index;
    Point offset;  ///< From the pen, which runs along the baseline.
    double advance;
};

/// How much of each pixel a shape covers, from 0 to 255, top row first.
struct Coverage {
    Point corner;  ///< Of the first pixel, in whole pixels.
    int width = 0;
    int height = 0;
    const unsigned char* pixels = nullptr;
    int pitch = 0;  ///< Bytes from one row to the next.
};

/// The code points of UTF-8 text, with U+FFFD for whatever is malformed.
std::u32string decodeUtf8(std::string_view text);

class Face {
public:
    /// Reads no more than the file's directory; the rest is read as it is needed.
    static Result<std::unique_ptr<Face>> open(Bytes file);
    ~Face();

    bool has(char32_t letter) const;
    /// The height of the capitals, in ems.
    double capHeight() const;
    /// Appends the kerned glyphs of `letters`.
    void shape(std::u32string_view letters, std::vector<Glyph>& glyphs);
    /// A glyph with an em of `em` pixels across and down and its pen at `pen`. Valid until the next call.
    Coverage draw(unsigned index, Point em, Point pen);

private:
    struct Handles;

    explicit Face(Bytes file);

    Bytes file_;
    std::unique_ptr<Handles> handles_;
};

}  // namespace quintara
