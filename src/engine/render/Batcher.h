#pragma once

#include "engine/display/Painter.h"
#include "engine/render/Batch.h"
#include "engine/render/TextCache.h"

namespace quintara {

/// Walks the display tree and puts what can be seen of it into a batch. It touches no GPU.
class Batcher final : private Painter {
public:
    /// Replaces what is in `batch` by a frame of `stage`.
    static void run(const Stage& stage, Batch& batch, TextCache& texts);

private:
    /// What an object inherits from its ancestors.
    struct Context {
        Matrix toStage;
        double alpha = 1;
        Material material;
    };

    Batcher(Batch& batch, TextCache& texts) : batch_(batch), texts_(texts) {}

    void visit(const DisplayObject& object);
    void paint(const Sprite& sprite) override;
    void paint(const Image& image) override;
    void paint(const Quad& quad) override;
    void paint(const TextField& field) override;

    bool shows(const Rect& onStage) const;
    void clipTo(const Rect& local);
    void addTexture(const Texture& texture, const Matrix& toStage);
    /// `place` is in the coordinates that `toStage` starts from, `region` in fractions of `page`.
    void addQuad(Rect place, const Matrix& toStage, const PagePointer& page, const Rect& region, Color color);

    Batch& batch_;
    TextCache& texts_;
    Context context_;
};

}  // namespace quintara
