#pragma once

#include <string_view>
#include <vector>

#include "engine/display/TextField.h"
#include "engine/text/Face.h"

namespace quintara {

/// Text set in a box, in the pixels of that box.
struct TextLayout {
    struct Letter {
        Face* face;
        unsigned index;
        Point pen;  ///< On the baseline.
    };

    double size = 0;  ///< The em: the style's, or less where the text had to shrink.
    std::vector<Letter> letters;

    /// A rectangle that is sure to hold a letter, accents and tails included.
    Rect roomOf(const Letter& letter) const {
        return {letter.pen.x - 0.5 * size, letter.pen.y - 1.25 * size, 2.25 * size, 1.75 * size};
    }
};

/// Breaks one text into lines and places its letters.
///
/// The lines of a centred paragraph are made about equally long, so that no word is left alone on the last.
/// Blanks that end a paragraph count in its alignment as far as the box has room for them, and never
/// cause a wrap or a shrink. Those at which a line is wrapped vanish; all others are kept.
class Typesetter {
public:
    /// `fallback` may be null.
    Typesetter(std::string_view text, Face& face, Face* fallback);

    /// As `Fonts::measure` and `Fonts::layOut`.
    Rect measure(double size, double width) const;
    TextLayout layOut(const TextStyle& style, double width, double height) const;

private:
    // Lengths are ems.
    struct Word {
        double blanksBefore = 0;
        double width = 0;
        std::vector<Glyph> glyphs;
    };
    struct Paragraph {
        std::vector<Word> words;
        double trailingBlanks = 0;
    };
    struct Line {
        std::vector<TextLayout::Letter> letters;
        double width = 0;
    };

    Paragraph shapeParagraph(std::u32string_view letters);
    Word shapeWord(std::u32string_view letters, double blanksBefore);
    Face& faceFor(char32_t letter) const;
    std::vector<Line> wrap(double width, bool evenly = false) const;
    static void wrapParagraph(const Paragraph& paragraph, double width, std::vector<Line>& lines);
    double evenWidth(const Paragraph& paragraph, double width) const;
    double sizeThatFits(double size, double width, double height) const;

    Face& face_;
    Face* fallback_;
    double capHeight_;
    double longestWord_ = 0;
    std::vector<Paragraph> paragraphs_;
};

}  // namespace quintara
