// Turns a drawing into the plain SVG of one of its outputs: variables filled in, shared parts copied in,
// elements hidden and shown. Only the definitions that it refers to come along, so the result changes only
// when the picture may.
#pragma once

#include "art/Library.h"

namespace quintara::packer {

/// Fills `result` with an `<svg>` and, after it, the `<art:animate>` elements that apply to it.
/// `output` is an `<art:picture>`, `<art:sequence>` or `<art:file>` of `drawing`.
void expand(Library& library, const Drawing& drawing, pugi::xml_node output, pugi::xml_document& result);

}  // namespace quintara::packer
