#pragma once

#include <deque>
#include <vector>

#include "engine/render/Batch.h"

namespace quintara {

/// The pages that small texts share, so that one draw call shows many. A sheet is filled once, row by
/// row, and never tidied: when a few newer ones have been begun it is retired, and what is still shown
/// of it is painted again.
class TextSheets {
public:
    /// A texture of `bitmap`, on a sheet of `side` pixels if it is small enough and else on its own page.
    Texture store(Bitmap bitmap, int side);
    bool isRetired(const Texture& texture) const;

    /// What the GPU has yet to get. Whoever delivers them empties the list.
    std::vector<Patch>& patches() { return patches_; }

private:
    struct Row {
        int y;
        int height;
        int filled = 0;
    };

    Row& rowFor(int width, int height, int side);

    std::deque<PagePointer> sheets_;  ///< The last is being filled.
    std::vector<Row> rows_;
    std::vector<Patch> patches_;
};

}  // namespace quintara
