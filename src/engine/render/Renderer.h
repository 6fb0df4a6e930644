#pragma once

#include <memory>

#include "engine/display/Texture.h"

namespace quintara {

class Stage;

/// Draws a stage with OpenGL ES 3. Making one touches no GPU; every call needs a current context.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Has the texture's page uploaded by the next `draw`, whether that shows it or not.
    void prepare(const Texture& texture);
    /// Draws the stage into the bound framebuffer, which is as large as the stage.
    void draw(const Stage& stage);
    /// Forgets everything that was on the GPU; it is rebuilt when it is next needed.
    void contextLost();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quintara
