#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

namespace quintara {

struct Renderer::State {};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::prepare(const Texture& /*texture*/) {}

void Renderer::draw(const Stage& /*stage*/) {
    glClearColor(0.03F, 0.16F, 0.36F, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::contextLost() {}

}  // namespace quintara
