/*
 * Reads one font file through two libraries: HarfBuzz chooses and places glyphs, and FreeType
 * renders them to pixels. `shape` yields glyph indices and distances in fractions of an em,
 * independent of size; `draw` takes such an index with a size and a pen position. Both libraries
 * read the file's bytes in place, so `file_` has to outlive their handles.
 */
#include "engine/text/Face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <span>

namespace quintara {
namespace {

template <class T, auto destroy>
using Held = std::unique_ptr<T, decltype([](T* handle) { destroy(handle); })>;

constexpr double kFixed6 = 64;      ///< FreeType's unit of positions.
constexpr double kFixed16 = 65536;  ///< Its unit of factors.

std::span<const hb_glyph_info_t> contentOf(hb_buffer_t* buffer) {
    return {hb_buffer_get_glyph_infos(buffer, nullptr), hb_buffer_get_length(buffer)};
}

}  // namespace

struct Face::Handles {
    hb_font_t* font = nullptr;
    // HarfBuzz's font keeps its default scale, the face's design units, so dividing by this gives
    // ems.
    double unitsPerEm = 1;
    /// Opened by the first `draw`, so that a game without a screen never pays for them.
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
};

// HarfBuzz serves as the decoder here: until a buffer is shaped, `codepoint` holds a character,
// not a glyph index. Malformed bytes come out as replacement characters.
std::u32string decodeUtf8(std::string_view text) {
    const Held<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    if (!text.empty()) hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    std::u32string letters;
    for (const hb_glyph_info_t& info : contentOf(buffer.get())) letters += info.codepoint;
    return letters;
}

Result<std::unique_ptr<Face>> Face::open(Bytes file) {
    std::unique_ptr<Face> face(new Face(std::move(file)));
    // HarfBuzz answers unreadable data with an empty face instead of null, so the glyph count is
    // what reveals it.
    if (hb_face_get_glyph_count(hb_font_get_face(face->handles_->font)) == 0) return Failure{"Not a font"};
    return face;
}

Face::Face(Bytes file) : file_(std::move(file)), handles_(std::make_unique<Handles>()) {
    // The blob refers to the bytes without copying them. HarfBuzz counts references, so blob and
    // face live on in the font after these local holders let go.
    const Held<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(file_->data(), file_->size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Held<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    handles_->font = hb_font_create(face.get());
    handles_->unitsPerEm = hb_face_get_upem(face.get());
}

Face::~Face() {
    hb_font_destroy(handles_->font);
    // Closes `outlines` too, since a FreeType library owns the faces opened from it.
    if (handles_->library) FT_Done_FreeType(handles_->library);
}

bool Face::has(char32_t letter) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles_->font, letter, &glyph);
}

// The top of the "H" above the baseline, in ems: 700 units of 1000 give 0.7. A face without that
// letter is measured by its glyph 0.
double Face::capHeight() const {
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    hb_font_get_nominal_glyph(handles_->font, 'H', &glyph);
    hb_font_get_glyph_extents(handles_->font, glyph, &extents);
    return extents.y_bearing / handles_->unitsPerEm;
}

void Face::shape(std::u32string_view letters, std::vector<Glyph>& glyphs) {
    const Held<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // `hb_buffer_add` does not set the content type itself, and guessing script and direction
    // requires it.
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    unsigned cluster = 0;
    for (const char32_t letter : letters) hb_buffer_add(buffer.get(), letter, cluster++);
    hb_buffer_guess_segment_properties(buffer.get());
    // In faces as heavy as ours a joined "fi" reads as one blot.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(handles_->font, buffer.get(), &noLigatures, 1);

    const double em = handles_->unitsPerEm;
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (const hb_glyph_info_t& info : contentOf(buffer.get())) {
        // After shaping, `codepoint` is the glyph index that `draw` expects. HarfBuzz's y runs up,
        // hence the minus. Each glyph points back to this face, which must therefore outlive it.
        glyphs.push_back({this,
                          info.codepoint,
                          {position->x_offset / em, -position->y_offset / em},
                          position->x_advance / em});
        ++position;
    }
}

// `em` is the size of an em in pixels for each axis, and `pen` the glyph's origin. The result is
// empty if the font can't be opened or the glyph can't be loaded or rendered.
Coverage Face::draw(unsigned index, Point em, Point pen) {
    Handles& h = *handles_;
    if (!h.library && FT_Init_FreeType(&h.library) == 0) {
        FT_New_Memory_Face(h.library, reinterpret_cast<const FT_Byte*>(file_->data()),
                           static_cast<FT_Long>(file_->size()), 0, &h.outlines);
    }
    if (!h.outlines || FT_Load_Glyph(h.outlines, index, FT_LOAD_NO_SCALE) != 0) return {};

    // Unhinted, so that text has the same proportions at every scale. FreeType's y runs up.
    FT_GlyphSlot slot = h.outlines->glyph;
    // Takes design units straight to 64ths of a pixel, as a 16.16 factor. For 32 pixels per em and
    // 1000 units it is 134218, which turns 500 units into 1024, or 16 pixels.
    const Point factor = em * (kFixed6 * kFixed16 / h.unitsPerEm);
    const FT_Matrix scale{std::lround(factor.x), 0, 0, std::lround(factor.y)};
    // Only the fraction goes into the outline, so glyphs keep their subpixel position; the whole
    // pixels are added back at the end. A pen at -0.25 splits into -1 and 48 64ths.
    const Point whole{std::floor(pen.x), std::floor(pen.y)};
    const Point fraction = (pen - whole) * kFixed6;
    FT_Outline_Transform(&slot->outline, &scale);
    FT_Outline_Translate(&slot->outline, std::lround(fraction.x), -std::lround(fraction.y));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    // `bitmap_top` counts up from the baseline to the first row, so it is subtracted. The buffer
    // belongs to the glyph slot, which the next load reuses.
    return {{whole.x + slot->bitmap_left, whole.y - slot->bitmap_top},
            static_cast<int>(bitmap.width),
            static_cast<int>(bitmap.rows),
            bitmap.buffer,
            bitmap.pitch};
}

}  // namespace quintara
