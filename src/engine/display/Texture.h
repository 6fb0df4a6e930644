#pragma once

// Pictures as the display tree knows them: sizes and bytes, with nothing of the GPU. The renderer uploads
// a page when it needs it, and again after a lost context.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace quintara {

/// The pixels of one GPU texture, with premultiplied alpha and the top row first.
struct TexturePage {
    enum class Format { Rgba, Astc4x4 };

    Format format;
    int width;
    int height;
    Bytes file;             ///< Keeps `data` alive.
    std::string_view data;  ///< As it is uploaded.
};

/// A picture: a region of a page, whose transparent margins may have been trimmed away. Cheap to copy.
struct Texture {
    std::shared_ptr<const TexturePage> page;  ///< Null in the empty texture, which shows nothing.
    Rect region;                              ///< Its pixels on the page.
    Point offset;                             ///< Where those pixels lie in the whole picture.
    double width = 0;                         ///< Of the whole picture.
    double height = 0;

    explicit operator bool() const { return page != nullptr; }
    bool operator==(const Texture&) const = default;

    static Texture fromBitmap(Bitmap bitmap);
    /// From a file of ASTC 4×4 blocks behind their 16-byte header.
    static Result<Texture> fromCompressed(const Bytes& file);
};

/// The frames of an animation, in playing order.
using Frames = std::vector<Texture>;

/// A page with named regions.
class Atlas {
public:
    /// `description` is an `atlas` element with one `region` element for each region.
    static Result<Atlas> create(const Texture& page, std::string_view description);

    const Texture& page() const { return page_; }
    /// The empty texture for a name that it lacks.
    Texture region(std::string_view name) const;
    /// The regions whose names begin with `prefix`, in ascending order of name.
    Frames regions(std::string_view prefix) const;

private:
    Texture page_;
    std::map<std::string, Texture, std::less<>> regions_;
};

/// A render target that holds one filled shape, for use as a sprite's pixel mask.
struct RenderTexture {
    double width = 0;
    double height = 0;
    /// A fan: the triangles from the first point to each two following neighbours are filled.
    std::vector<Point> polygon;
};

}  // namespace quintara
