/*
 * Builds the source text of the shader pair that draws textured, plain, soft-edged, grey and
 * masked quads. The vertex stage is the same for every Shading, while the fragment stage gets its
 * Shading as preprocessor constants, so a variant carries only the steps it uses.
 */
#include "engine/render/Shaders.h"

#include <fmt/format.h>

namespace quintara {
namespace {

// `within` turns a stage position into a fraction of an area and flips y, since the stage runs
// down and OpenGL runs up. With a target area of 0, 0, 640, 480 the point (160, 120) gives (0.25,
// 0.75), which is (-0.5, 0.5) in clip space.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aRegion;
layout(location = 3) in vec2 aPixel;
layout(location = 4) in vec4 aColor;

// What the target and the mask cover of the stage: x, y, width and height.
uniform vec4 targetArea;
uniform vec4 maskArea;

out vec2 uv;
out vec2 maskUv;
flat out vec4 region;
flat out vec2 pixel;
flat out vec4 color;

vec2 within(vec4 area) {
    vec2 fraction = (aPosition - area.xy) / area.zw;
    return vec2(fraction.x, 1.0 - fraction.y);
}

void main() {
    gl_Position = vec4(within(targetArea) * 2.0 - 1.0, 0.0, 1.0);
    maskUv = within(maskArea);
    uv = aUv;
    region = aRegion;
    pixel = aPixel;
    color = aColor;
}
)";

// Has no #version line, because that must come first and `fragmentShader` puts it before the
// defines. With TAPS 2 the offsets are -0.25 and 0.25 of a pixel each way, so four samples are
// averaged. A soft edge gives 0.5 exactly on the region's border, and 1 from half a pixel inside.
constexpr const char* kFragment = R"(
precision highp float;

uniform sampler2D page;
uniform sampler2D mask;
uniform vec2 maskPixel;

in vec2 uv;
in vec2 maskUv;
flat in vec4 region;
flat in vec2 pixel;
flat in vec4 color;

out vec4 result;

void main() {
    result = color;
#if TAPS == 1 && !SOFT_EDGES
    result *= texture(page, uv);
#elif TAPS > 0
    // The mean over all that the pixel covers, kept off the neighbours on the page.
    vec4 sum = vec4(0.0);
    for (int y = 0; y < TAPS; ++y) {
        for (int x = 0; x < TAPS; ++x) {
            vec2 offset = (vec2(x, y) + 0.5) / float(TAPS) - 0.5;
            sum += texture(page, clamp(uv + offset * pixel, region.xy, region.zw));
        }
    }
    result *= sum / float(TAPS * TAPS);
#endif
#if SOFT_EDGES
    vec2 inside = clamp(min(uv - region.xy, region.zw - uv) / pixel + 0.5, 0.0, 1.0);
    result *= inside.x * inside.y;
#endif
#if GREYSCALE
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if MASKED
    // Four filtered samples are the mean of the mask's sixteen pixels under this one.
    vec2 quarter = maskPixel / 4.0;
    vec2 mirrored = vec2(quarter.x, -quarter.y);
    result *= (texture(mask, maskUv + quarter).r + texture(mask, maskUv - quarter).r +
               texture(mask, maskUv + mirrored).r + texture(mask, maskUv - mirrored).r) / 4.0;
#endif
}
)";

}  // namespace

std::string vertexShader() {
    return kVertex;
}

std::string fragmentShader(const Shading& shading) {
    // {:d} writes a flag as 0 or 1, which #if can evaluate, unlike true or false. The body goes in
    // as an argument, so its own braces are not taken for format fields.
    return fmt::format(
        "#version 300 es\n#define TAPS {}\n#define SOFT_EDGES {:d}\n#define GREYSCALE {:d}\n#define MASKED "
        "{:d}\n{}",
        shading.taps, shading.softEdges, shading.greyscale, shading.masked, kFragment);
}

}  // namespace quintara
