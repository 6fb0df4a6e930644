#pragma once

#include <memory>

#include "engine/display/Texture.h"

namespace quintara {

class Stage;

/// Draws a stage with OpenGL ES 3. Only `draw` needs a current context, and so does the destructor of a
/// renderer that has drawn. A frame that shows nothing new allocates nothing.
class Renderer {
public:
    /// The work of one frame.
    struct Statistics {
        std::size_t drawCalls = 0;
        std::size_t quads = 0;
        std::size_t textsPainted = 0;  ///< Rasterised anew; a long text counts once for each band.
        std::size_t pagesOnGpu = 0;
    };

    Renderer();
    ~Renderer();

    /// Has the texture's page uploaded by the next `draw`, whether that shows it or not.
    void prepare(const Texture& texture);
    /// Draws the stage into the bound framebuffer, which is as large as the stage.
    void draw(const Stage& stage);
    /// The processor's share of `draw`: builds the frame and submits nothing.
    void batch(const Stage& stage);
    /// Forgets everything that was on the GPU; it is rebuilt when it is next needed.
    void contextLost();

    /// Of the last `draw` or `batch`.
    const Statistics& statistics() const { return statistics_; }

private:
    struct State;
    std::unique_ptr<State> state_;
    Statistics statistics_;
};

}  // namespace quintara
