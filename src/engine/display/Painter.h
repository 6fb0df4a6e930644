#pragma once

namespace quintara {

class Image;
class Quad;
class Sprite;
class TextField;

/// Visits display objects by kind. The renderer is one; the display tree itself draws nothing.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void paint(const Sprite& sprite) = 0;
    virtual void paint(const Image& image) = 0;
    virtual void paint(const Quad& quad) = 0;
    virtual void paint(const TextField& field) = 0;
};

}  // namespace quintara
