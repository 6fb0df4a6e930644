/*
 * Draws a finished batch with OpenGL ES and keeps the textures, programs and mask targets it makes
 * for later frames. `draw` uploads the vertices, renders the masks into their own targets and then
 * draws the calls on the screen; both passes go through `submit`. Pages are uploaded when first
 * bound and programs are built when first needed. `sweep` deletes the textures of pages that no
 * longer exist. The methods rely on texture unit 0 being the active one between calls.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>
// The extensions build on the header above.
#include <GLES2/gl2ext.h>

#include <cstddef>

#include "engine/render/Shaders.h"

namespace quintara {
namespace {

constexpr std::array<GLfloat, 4> kDeepSea{0x08 / 255.F, 0x29 / 255.F, 0x5C / 255.F, 1};
// Fully transparent, so a mask lets nothing through where its fan does not reach.
constexpr std::array<GLfloat, 4> kClear{};

// Pages use unit 0, so a mask and a page can be sampled together.
constexpr GLint kMaskUnit = 1;
/// A mask is drawn this many times finer than the stage, which gives it its smooth edge.
constexpr int kMaskFineness = 4;
// Limits the fineness of large masks: a clip 600 pixels wide would need 2400 and gets 2048, about
// 3.4 times the stage.
constexpr int kLongestMaskSide = 2048;

struct Attribute {
    GLint count;
    GLenum type;
    std::size_t offset;
};

// An entry's index is its attribute location, so the order here must agree with the vertex shader.
constexpr std::array<Attribute, 5> kAttributes{{{2, GL_FLOAT, offsetof(Vertex, position)},
                                                {2, GL_FLOAT, offsetof(Vertex, uv)},
                                                {4, GL_FLOAT, offsetof(Vertex, region)},
                                                {2, GL_FLOAT, offsetof(Vertex, pixel)},
                                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}};

/// Makes a texture and leaves it bound.
GLuint makeTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Clamped, or filtering at an edge would mix in pixels from the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked here; OpenGL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

void setArea(GLint uniform, const Rect& area) {
    glUniform4f(uniform, static_cast<GLfloat>(area.x), static_cast<GLfloat>(area.y),
                static_cast<GLfloat>(area.width), static_cast<GLfloat>(area.height));
}

// Drops any fraction, which loses nothing for clips, as they are whole pixels.
GLint whole(double value) {
    return static_cast<GLint>(value);
}

}  // namespace

Gpu::Gpu() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (GLuint i = 0; i < kAttributes.size(); ++i) {
        // Whatever is not a float is normalised, so a colour byte of 0xFF reaches the shader as
        // 1.0.
        const auto& [count, type, offset] = kAttributes[i];
        glEnableVertexAttribArray(i);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
        glVertexAttribPointer(i, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    }
}

Gpu::~Gpu() {
    // Once abandoned, the object leaves its OpenGL names alone and makes no call.
    if (abandoned_) return;
    for (const auto& [source, page] : pages_) glDeleteTextures(1, &page.texture);
    for (const Program& program : programs_) glDeleteProgram(program.name);
    for (const MaskTarget& target : maskTargets_) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.texture);
    }
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void Gpu::sweep() {
    std::erase_if(pages_, [](const auto& entry) {
        const Page& page = entry.second;
        const bool isDead = page.source.expired();
        // The texture goes together with its entry, since the entry holds its only name.
        if (isDead) glDeleteTextures(1, &page.texture);
        return isDead;
    });
}

// Leaves the page's texture bound to the active unit, which `apply` and `submit` build on.
void Gpu::bind(const PagePointer& page) {
    if (const auto found = pages_.find(page.get()); found != pages_.end()) {
        return glBindTexture(GL_TEXTURE_2D, found->second.texture);
    }
    // The entry points to the page weakly, so it does not keep the pixels alive. For a page from
    // `make_shared` it still holds the memory, so no new page can take the address used as key
    // before the entry is erased.
    pages_[page.get()] = {page, makeTexture()};
    if (page->format == TexturePage::Format::Astc4x4) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_ASTC_4x4_KHR, page->width, page->height,
                               0, static_cast<GLsizei>(page->data.size()), page->data.data());
    } else {
        // A page without data gets storage with undefined contents, which patches can fill.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page->width, page->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     page->data.empty() ? nullptr : page->data.data());
    }
}

void Gpu::apply(const Patch& patch) {
    const PagePointer page = patch.page.lock();
    // The page may have gone since the patch was made, and then there is nothing to update.
    if (!page) return;
    // A page not seen before is uploaded whole here, and the patch then goes on top.
    bind(page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.bitmap.width, patch.bitmap.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, patch.bitmap.pixels.data());
}

void Gpu::draw(const Batch& batch, const Rect& stage) {
    glBindVertexArray(vertexArray_);
    // The vertex array does not record this binding, so it is set again for the upload.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(Vertex)),
                 batch.vertices().data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Colours already carry their alpha, so the source counts in full: 0.5 at half alpha over 0.2
    // gives 0.5 + 0.2 × 0.5 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Clearing obeys the scissor, which would otherwise leave parts of the targets uncleared.
    glDisable(GL_SCISSOR_TEST);
    if (!batch.masks().empty()) drawMasks(batch);

    // Set after the masks, since each of them changes the viewport.
    glViewport(0, 0, whole(stage.width), whole(stage.height));
    glClearBufferfv(GL_COLOR, 0, kDeepSea.data());
    glEnable(GL_SCISSOR_TEST);
    for (const DrawCall& call : batch.calls()) {
        const Rect& clip = call.material.clip;
        // OpenGL counts from the bottom: on a stage 600 high, a clip from 100 to 150 starts at
        // 450.
        glScissor(whole(clip.x), whole(stage.height - clip.bottom()), whole(clip.width), whole(clip.height));
        submit(batch, call, stage);
    }
    glDisable(GL_SCISSOR_TEST);
}

// `submit` is done with the reference before it asks for another program, so growth of the list
// does not matter to it.
const Gpu::Program& Gpu::programFor(const Shading& shading) {
    const auto found = std::ranges::find(programs_, shading, &Program::shading);
    if (found != programs_.end()) return *found;

    const GLuint name = glCreateProgram();
    attachShader(name, GL_VERTEX_SHADER, vertexShader());
    attachShader(name, GL_FRAGMENT_SHADER, fragmentShader(shading));
    glLinkProgram(name);
    // Uniforms are set on the program in use, so this must come before the mask's unit is stored.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "mask"), kMaskUnit);
    // A uniform that the shading does not use has location -1, which OpenGL ignores when it is
    // set.
    return programs_.emplace_back(Program{shading, name, glGetUniformLocation(name, "targetArea"),
                                          glGetUniformLocation(name, "maskArea"),
                                          glGetUniformLocation(name, "maskPixel")});
}

void Gpu::drawMasks(const Batch& batch) {
    GLint screen = 0;
    // The screen need not be framebuffer 0, so the bound one is remembered and put back.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    // In order of index, since a mask may itself be drawn through an earlier one, which must be
    // finished by then.
    for (std::size_t i = 0; i < batch.masks().size(); ++i) {
        const DrawCall& mask = batch.masks()[i];
        bindMaskTarget(i, mask.material.clip);
        glClearBufferfv(GL_COLOR, 0, kClear.data());
        // The clip serves as the target area, so the mask fills its whole target.
        submit(batch, mask, mask.material.clip);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen);
}

void Gpu::bindMaskTarget(std::size_t index, const Rect& area) {
    // Indexes come in rising from 0, so at most one target is missing at a time.
    if (index == maskTargets_.size()) {
        MaskTarget& added = maskTargets_.emplace_back(MaskTarget{.texture = makeTexture()});
        glGenFramebuffers(1, &added.framebuffer);
    }
    MaskTarget& target = maskTargets_[index];
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    const int width = std::min(whole(area.width) * kMaskFineness, kLongestMaskSide);
    const int height = std::min(whole(area.height) * kMaskFineness, kLongestMaskSide);
    // Storage is made anew only when the size changes; otherwise last frame's is cleared and used
    // again.
    if (width != target.width || height != target.height) {
        target.width = width;
        target.height = height;
        glBindTexture(GL_TEXTURE_2D, target.texture);
        // One channel is enough, as the fan's white vertices write their coverage into red.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    }
    glViewport(0, 0, width, height);
}

void Gpu::submit(const Batch& batch, const DrawCall& call, const Rect& targetArea) {
    const Program& program = programFor(call.material.shading);
    glUseProgram(program.name);
    setArea(program.targetArea, targetArea);
    if (call.material.shading.masked) {
        // The mask's own clip, not the call's, says which part of the stage its texture covers.
        const Rect& area = batch.masks()[call.material.mask].material.clip;
        setArea(program.maskArea, area);
        // One stage pixel as a fraction of the mask: 0.005 across for a mask 200 wide.
        glUniform2f(program.maskPixel, static_cast<GLfloat>(1 / area.width),
                    static_cast<GLfloat>(1 / area.height));
        glActiveTexture(GL_TEXTURE0 + kMaskUnit);
        glBindTexture(GL_TEXTURE_2D, maskTargets_[call.material.mask].texture);
        // Back to unit 0, or `bind` would put the page where the mask belongs.
        glActiveTexture(GL_TEXTURE0);
    }
    if (call.page) bind(call.page);
    glDrawArrays(GL_TRIANGLES, call.firstVertex, call.vertexCount);
}

}  // namespace quintara
