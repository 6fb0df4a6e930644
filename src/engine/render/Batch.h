#pragma once

// One frame as plain data: triangles, grouped into as few draw calls as their order allows.

#include <array>
#include <memory>
#include <vector>

#include "engine/display/Texture.h"

namespace quintara {

using PagePointer = std::shared_ptr<const TexturePage>;

struct Vertex {
    std::array<float, 2> position;  ///< Stage pixels.
    std::array<float, 2> uv;        ///< Fractions of the page, as are the next two.
    std::array<float, 4> region;    ///< Left, top, right and bottom of the picture.
    std::array<float, 2> pixel;     ///< What one pixel of the stage covers.
    std::array<std::uint8_t, 4> color;
};

/// What the shader has to do. Each combination is a program of its own, so a pixel pays for no more.
struct Shading {
    int taps = 0;  ///< Samples of the page along each side of a pixel; 0 for a plain colour.
    bool softEdges = false;
    bool greyscale = false;
    bool masked = false;

    bool operator==(const Shading&) const = default;
};

/// All that the triangles of one draw call share.
struct Material {
    const TexturePage* page = nullptr;
    Shading shading;
    std::size_t mask = 0;  ///< An index into `Batch::masks`, when the shading is masked.
    Rect clip;             ///< Whole pixels of the stage.

    bool operator==(const Material&) const = default;
};

struct DrawCall {
    Material material;
    PagePointer page;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// Pixels to be written into a page before the frame is drawn.
struct Patch {
    std::weak_ptr<const TexturePage> page;
    int x;
    int y;
    Bitmap bitmap;
};

/// It keeps its memory from frame to frame.
class Batch {
public:
    /// The corners in the order top left, top right, bottom left, bottom right.
    using Corners = std::array<Vertex, 4>;

    void clear();
    /// Adds a quad that looks as if drawn over all earlier ones. `bounds` is what it covers of the stage.
    void add(const Material& material, const PagePointer& page, const Corners& corners, const Rect& bounds);
    /// Adds a mask that covers the material's clip and is filled with a fan. Returns its index.
    std::size_t addMask(const Material& material, const std::vector<Point>& fan, const Matrix& toStage);
    /// Lays the quads' vertices out, call by call.
    void finish();

    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// Each is drawn into a render target of its own, before the calls.
    const std::vector<DrawCall>& masks() const { return masks_; }
    const std::vector<DrawCall>& calls() const { return calls_; }
    std::size_t quadCount() const { return quads_.size(); }

private:
    struct Entry {
        Corners corners;
        Rect bounds;
        int previous;  ///< The quad before it in its call, or -1.
    };
    /// The quads of the call with the same index.
    struct Chain {
        Rect bounds;
        int last = -1;
    };

    std::size_t callFor(const Material& material, const Rect& bounds) const;
    bool touches(const Chain& chain, const Rect& bounds) const;

    std::vector<Entry> quads_;
    std::vector<Chain> chains_;
    std::vector<DrawCall> calls_;
    std::vector<DrawCall> masks_;
    std::vector<Vertex> vertices_;
};

}  // namespace quintara
