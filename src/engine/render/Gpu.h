#pragma once

#include <map>

#include "engine/render/Batch.h"

namespace quintara {

/// All that the renderer keeps in one OpenGL ES 3 context, which must be current whenever it is used.
/// Each thing is made when it is first needed.
class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    /// The context is gone, and its names may mean other things by now: the destructor frees nothing.
    void abandon() { abandoned_ = true; }

    /// Frees the textures of the pages that have died. Comes first in a frame, since a new page may have
    /// the address of a dead one.
    void sweep();
    /// Binds the page's texture, uploading it if need be. A page without data starts undefined.
    void bind(const PagePointer& page);
    void apply(const Patch& patch);
    /// Draws into the bound framebuffer, which shows `stage`.
    void draw(const Batch& batch, const Rect& stage);

    std::size_t pageCount() const { return pages_.size(); }

private:
    using Name = unsigned;

    struct Page {
        std::weak_ptr<const TexturePage> source;
        Name texture;
    };
    struct Program {
        Shading shading;
        Name name;
        int targetArea;
        int maskArea;
        int maskPixel;
    };
    struct MaskTarget {
        Name framebuffer = 0;
        Name texture = 0;
        int width = 0;
        int height = 0;
    };

    const Program& programFor(const Shading& shading);
    void drawMasks(const Batch& batch);
    void bindMaskTarget(std::size_t index, const Rect& area);
    void submit(const Batch& batch, const DrawCall& call, const Rect& targetArea);

    Name vertexArray_ = 0;
    Name vertexBuffer_ = 0;
    std::map<const TexturePage*, Page> pages_;
    std::vector<Program> programs_;
    std::vector<MaskTarget> maskTargets_;
    bool abandoned_ = false;
};

}  // namespace quintara
