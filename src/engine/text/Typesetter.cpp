/*
 * Shapes a text once, in ems, and then wraps and scales it for any box. The constructor cuts the
 * text into paragraphs and words and notes in `longestWord_` the widest piece that should stay
 * whole; after that, measuring and placing only read. Placing first finds the em size that fits
 * the box, then wraps at the box's width in that em, and multiplies by the size last.
 */
#include "engine/text/Typesetter.h"

#include <utility>

namespace quintara {
namespace {

// In ems.
constexpr double kLinePitch = 1.1;
constexpr double kBlank = 0.25;
constexpr double kTab = 4 * kBlank;
/// Blanks that end a paragraph are set as hair spaces, or a centred caption would look lopsided.
constexpr double kTrailingShare = 0.1;
/// A box made as large as its text was measured must hold it, whatever the rounding.
constexpr double kSlack = 1e-6;

/// A word is broken only where keeping it whole would take the text below this share of its size.
constexpr double kSmallestForWholeWords = 0.4;
constexpr int kFittingSteps = 10;

bool isBlank(char32_t letter) {
    return letter == ' ' || letter == '\t';
}

/// The letters as they are drawn, with '\n' for each line's end and no other control character but tabs.
std::u32string lettersOf(std::string_view text) {
    constexpr char32_t kCyrillicEs = 0x421;
    constexpr char32_t kLegacyBullet = 0x95;
    std::u32string letters;
    char32_t previous = 0;
    for (const char32_t letter : decodeUtf8(text)) {
        const bool isControl = letter < ' ' || (letter >= 0x7F && letter < 0xA0);
        if (letter == kCyrillicEs) {
            letters += 'C';
        } else if (letter == kLegacyBullet) {
            // 0x95 lies in the control range, so it must be caught before control characters are
            // dropped.
            letters += U'•';
        } else if (letter == '\r' || (letter == '\n' && previous != '\r')) {
            // "\r\n" ends one line: its '\n' fails this test and is then dropped as a control
            // character.
            letters += '\n';
        } else if (!isControl || letter == '\t') {
            letters += letter;
        }
        previous = letter;
    }
    return letters;
}

/// The share of the spare room that goes before the text.
double shareBefore(HAlign align) {
    return align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5 : 1;
}

double shareBefore(VAlign align) {
    return align == VAlign::Top ? 0 : align == VAlign::Center ? 0.5 : 1;
}

}  // namespace

Typesetter::Typesetter(std::string_view text, Face& face, Face* fallback)
    : face_(face), fallback_(fallback), capHeight_(face.capHeight()) {
    const std::u32string letters = lettersOf(text);
    for (std::size_t begin = 0; begin < letters.size();) {
        // An empty line gives an empty paragraph, but a line end at the very end adds none: "a\n"
        // is one paragraph and "a\n\nb" is three.
        const std::size_t end = std::min(letters.find('\n', begin), letters.size());
        paragraphs_.push_back(shapeParagraph(std::u32string_view(letters).substr(begin, end - begin)));
        begin = end + 1;
    }
    // Blanks after the last line's end make no further line.
    if (paragraphs_.size() > 1 && paragraphs_.back().words.empty() && letters.back() != '\n') {
        paragraphs_.pop_back();
    }
}

Rect Typesetter::measure(double size, double width) const {
    if (size <= 0) return {};
    Rect covered;
    // The longest word can widen the wrap, and with it the result: at size 20 and width 100, a
    // word of 6 ems makes a line of 120.
    for (const Line& line : wrap(std::max(width / size, longestWord_))) {
        covered.width = std::max(covered.width, line.width * size);
        covered.height += kLinePitch * size;
    }
    return covered;
}

TextLayout Typesetter::layOut(const TextStyle& style, double width, double height) const {
    // Written as a negation so that NaN is turned away too.
    if (!(style.size > 0 && width > 0 && height > 0)) return {};
    TextLayout layout{sizeThatFits(style.size, width, height)};
    const Point box = Point{width, height} * (1 / layout.size);
    const std::vector<Line> lines = wrap(box.x, style.hAlign == HAlign::Center);

    // Each line has its capitals in its middle, whatever the face's own metrics say.
    const double spare = box.y - static_cast<double>(lines.size()) * kLinePitch;
    // Spare room is negative when a single line has only its capitals fitting the height. It is
    // then centred whatever the alignment: in a box of 0.9 ems, capitals of 0.7 get their baseline
    // at 0.8, which leaves 0.1 above and below.
    double baseline = spare * (spare < 0 ? 0.5 : shareBefore(style.vAlign)) + (kLinePitch + capHeight_) / 2;
    for (const Line& line : lines) {
        const Point start{(box.x - line.width) * shareBefore(style.hAlign), baseline};
        for (const TextLayout::Letter& letter : line.letters) {
            layout.letters.push_back({letter.face, letter.index, (start + letter.pen) * layout.size});
        }
        baseline += kLinePitch;
    }
    return layout;
}

Typesetter::Paragraph Typesetter::shapeParagraph(std::u32string_view letters) {
    Paragraph paragraph;
    double blanks = 0;
    while (!letters.empty()) {
        const std::size_t length = std::ranges::find_if(letters, isBlank) - letters.begin();
        if (length == 0) {
            blanks += letters.front() == '\t' ? kTab : kBlank;
        } else {
            paragraph.words.push_back(shapeWord(letters.substr(0, length), std::exchange(blanks, 0)));
        }
        letters.remove_prefix(std::max<std::size_t>(length, 1));
    }
    paragraph.trailingBlanks = blanks * kTrailingShare;
    if (!paragraph.words.empty()) {
        // A paragraph's indent stays on the line of its first word.
        const Word& first = paragraph.words.front();
        longestWord_ = std::max(longestWord_, first.blanksBefore + first.width);
    }
    return paragraph;
}

Typesetter::Word Typesetter::shapeWord(std::u32string_view letters, double blanksBefore) {
    Word word{blanksBefore};
    while (!letters.empty()) {
        Face& face = faceFor(letters.front());
        const auto needsOtherFace = [&](char32_t letter) { return &faceFor(letter) != &face; };
        // The first letter belongs to `face` itself, so the run has at least one letter and the
        // loop moves on.
        const std::size_t length = std::ranges::find_if(letters, needsOtherFace) - letters.begin();
        face.shape(letters.substr(0, length), word.glyphs);
        letters.remove_prefix(length);
    }
    for (const Glyph& glyph : word.glyphs) word.width += glyph.advance;
    longestWord_ = std::max(longestWord_, word.width);
    return word;
}

Face& Typesetter::faceFor(char32_t letter) const {
    return face_.has(letter) || !fallback_ ? face_ : *fallback_;
}

std::vector<Typesetter::Line> Typesetter::wrap(double width, bool evenly) const {
    std::vector<Line> lines;
    for (const Paragraph& paragraph : paragraphs_) {
        wrapParagraph(paragraph, evenly ? evenWidth(paragraph, width) : width, lines);
        Line& last = lines.back();
        // The blanks take at most the room that is left: 9.98 and 0.05 in a width of 10 make 10.
        // The outer max leaves a line that is already wider as it is.
        last.width = std::max(last.width, std::min(last.width + paragraph.trailingBlanks, width));
    }
    return lines;
}

void Typesetter::wrapParagraph(const Paragraph& paragraph, double width, std::vector<Line>& lines) {
    // A line without letters never overflows, so in a box narrower than one letter each line still
    // gets a letter.
    const auto overflows = [&](double more) {
        return !lines.back().letters.empty() && lines.back().width + more > width + kSlack;
    };
    lines.emplace_back();
    for (const Word& word : paragraph.words) {
        if (overflows(word.blanksBefore + word.width)) {
            lines.emplace_back();
        } else {
            lines.back().width += word.blanksBefore;
        }
        // Tested after the wrap above, so a word is broken only when a fresh line, with any
        // indent, cannot hold it.
        const bool mustBreak = lines.back().width + word.width > width + kSlack;
        for (const Glyph& glyph : word.glyphs) {
            if (mustBreak && overflows(glyph.advance)) lines.emplace_back();
            Line& line = lines.back();
            line.letters.push_back({glyph.face, glyph.index, Point{line.width, 0} + glyph.offset});
            line.width += glyph.advance;
        }
    }
}

/// The least width at which the paragraph takes no more lines than at `width`, and breaks no word.
double Typesetter::evenWidth(const Paragraph& paragraph, double width) const {
    const auto linesAt = [&](double trial) {
        std::vector<Line> lines;
        wrapParagraph(paragraph, trial, lines);
        return lines.size();
    };
    const std::size_t count = linesAt(width);
    if (count == 1 || longestWord_ >= width) return width;
    // Four words of 1 em wrap at width 4 as three and one; the search closes in on 2.25, which
    // gives two and two. `width` is only ever lowered to a trial that takes no more than `count`
    // lines, so it is the end to return.
    double narrow = longestWord_;
    for (int step = 0; step < kFittingSteps; ++step) {
        const double middle = (narrow + width) / 2;
        (linesAt(middle) > count ? narrow : width) = middle;
    }
    return width;
}

double Typesetter::sizeThatFits(double size, double width, double height) const {
    const auto fits = [&](double em) {
        const auto lines = static_cast<double>(wrap(width / em).size());
        // A single line may fill the height with its capitals alone; several need the full pitch
        // each.
        return (lines <= 1 ? capHeight_ : lines * kLinePitch) <= height / em + kSlack;
    };
    double large = size;
    // Size 20, width 50 and a word of 5 ems give 10. At width 30 the word would need 6, so this
    // stops at 8 and lets the word be broken.
    if (longestWord_ * size > width) large = std::max(width / longestWord_, size * kSmallestForWholeWords);
    if (fits(large)) return large;

    // `layOut` has ruled out a width or height of 0, so halving comes to a size that fits. From
    // then on `small` fits and `large` does not, and the search keeps it so.
    double small = large / 2;
    while (!fits(small)) large = std::exchange(small, small / 2);
    for (int step = 0; step < kFittingSteps; ++step) {
        const double middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

}  // namespace quintara
