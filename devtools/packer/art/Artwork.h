// One thing that a drawing makes: a picture, a frame sequence or a loose file, ready to be rendered.
#pragma once

#include <span>

#include "art/Image.h"
#include "art/Library.h"
#include "support/Problems.h"

namespace quintara::packer {

struct Artwork {
    enum class Kind { Picture, Sequence, File };

    /// The name of a frame's region; `frame` counts from 0.
    std::string regionName(int frame) const;
    /// May be called from several threads.
    Image render(int frame) const;
    /// A text that is the same only for artworks with the same pixels.
    std::string recipe() const;

    Kind kind;
    std::string name;   ///< Of a sequence, its prefix.
    std::string place;  ///< "file:line" of its declaration.
    int width;          ///< Pixels.
    int height;
    int frames = 1;
    bool once = false;
    bool pressed = false;
    std::shared_ptr<const pugi::xml_document> expanded;
};

/// What the `.svg` files among `files` make, in their order. What is broken is noted and left out.
std::vector<Artwork> readArtworks(Library& library, std::span<const fs::path> files, Problems& problems);

}  // namespace quintara::packer
