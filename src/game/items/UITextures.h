#pragma once

#include <bitset>
#include <memory>

#include "engine/display/Texture.h"

namespace quintara {

/// The texture registry: one field for each picture and each animation, as TextureList.inc lists them.
/// Start-up fills it before the first screen is built, and it never changes afterwards.
class UITextures {
public:
    static constexpr int kPages = 11;

    static UITextures& getInstance();
    /// Ends the instance, when Orbanel ends.
    static void release() { instance_.reset(); }
    /// Throws when the registry exists already.
    UITextures();

    /// Sets the fields of an atlas page, counted from 1, unless they are set already.
    void initTex(int page, const Atlas& atlas);

#define PICTURE(page, field, name) Texture field;
#define SEQUENCE(page, field, prefix) Frames field;
#include "game/items/TextureList.inc"
#undef PICTURE
#undef SEQUENCE

private:
    static inline std::unique_ptr<UITextures> instance_;

    std::bitset<kPages + 1> built_;
};

/// Short for the registry, to read from.
inline const UITextures& textures() {
    return UITextures::getInstance();
}

}  // namespace quintara
