#pragma once

#include <vector>

#include "engine/Display.h"

namespace quintara {

/// The pictures of this texture in an object that are not hidden, bottom to top.
inline std::vector<const Image*> picturesOf(const DisplayObject& object, const Texture& texture) {
    std::vector<const Image*> found;
    if (!object.visible) return found;
    if (const auto* image = dynamic_cast<const Image*>(&object); image && image->texture == texture) {
        found.push_back(image);
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            std::ranges::copy(picturesOf(*child, texture), std::back_inserter(found));
        }
    }
    return found;
}

inline int countPictures(const DisplayObject& object, const Texture& texture) {
    return static_cast<int>(picturesOf(object, texture).size());
}

}  // namespace quintara
