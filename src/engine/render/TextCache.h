#pragma once

#include <optional>
#include <unordered_map>

#include "engine/display/TextField.h"
#include "engine/render/TextSheets.h"

namespace quintara {

/// Keeps the pictures of the texts that are being shown, by their content. Finding one allocates nothing.
///
/// Text at rest is painted for exactly its scale. While the scale changes, it is shown from a few
/// paintings an octave apart.
class TextCache {
public:
    /// One text at one scale. It is cut into bands, so that of a long text only what is seen is painted.
    struct Painting {
        Point scale;  ///< Its pixels for one of the field.
        Rect area;    ///< In its pixels, from the corner of the field's box.
        std::vector<std::optional<Texture>> bands;
        std::uint64_t lastShown = 0;

        Rect bandArea(std::size_t index) const;
    };

    /// Begins a frame, and forgets what has not been shown for some seconds' worth of frames.
    void nextFrame();

    /// What the field may cover in its own coordinates, glow and shadow included.
    static Rect extentOf(const TextField& field);
    /// The painting to show `field` from at `scale`. Valid until the next call.
    Painting& paintingOf(const TextField& field, Point scale);
    /// One band, with its `offset` counted from the corner of the box. Empty where there is no ink.
    const Texture& band(const TextField& field, Painting& painting, std::size_t index);

    std::vector<Patch>& patches() { return sheets_.patches(); }
    /// How many bands were painted in this frame.
    int painted() const { return painted_; }

private:
    struct Entry {
        std::string text;
        TextStyle style;
        Rect box;
        std::vector<Painting> paintings;
    };
    /// A scale that was asked for and had no painting of its own.
    struct Wish {
        const Entry* entry;
        Point scale;
        int frames;  ///< How many in a row have asked for it.
    };

    /// Notes a wish, and tells whether it has lasted long enough for the text to count as resting.
    bool wishFor(const Entry& entry, Point scale);
    Entry& entryOf(const TextField& field);
    Painting& choose(const TextField& field, Point scale);
    static Painting& addPainting(Entry& entry, const TextField& field, Point scale);

    std::unordered_multimap<std::size_t, Entry> entries_;
    std::vector<Wish> wishes_;
    std::vector<Wish> lastWishes_;
    TextSheets sheets_;
    std::uint64_t frame_ = 0;
    int painted_ = 0;
};

}  // namespace quintara
