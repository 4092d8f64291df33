/*
 * Joins pieces of GLSL text into six programs. In a stage made of several pieces, those that
 * declare inputs and helper functions come first and the one with `main` last, since GLSL needs a
 * name declared before its use. The three mesh programs share one set of vertex inputs. Matte and
 * Glossy also share the albedo and the diffuse light, but Matte works that light out at each
 * vertex and Glossy at each pixel.
 */
#include "engine/render/paint/shaders.h"

#include <string>

namespace engine::shaders {
namespace {

// A normal straight at the sun gets 1 * 0.8 + 0.2 = 1, one at right angles still gets 0.2, and
// light ends where the cosine falls to -0.25. `normal` must have length 1, or both this and the
// blend from ground to sky go out of range.
const std::string kLighting = R"(
uniform vec3 toSun;
uniform vec4 sunColor, skyLight, groundLight;

// The sun wraps a little round the far side, which keeps forms soft.
vec3 Diffuse(vec3 normal) {
    float sun = max(dot(normal, toSun) * 0.8 + 0.2, 0.0);
    return mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) + sunColor.rgb * sun;
}
)";

const std::string kMeshInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
uniform mat4 viewProjection, world, normalToWorld;

vec3 WorldNormal() { return normalize(mat3(normalToWorld) * normal); }
)";

// With `tinted` at 0 the vertex alpha is opacity. At 1 it is a mask instead: alpha 0 keeps the
// vertex colour, alpha 1 multiplies it fully by the tint, and opacity then comes from `color`
// alone.
const std::string kSurface = R"(
uniform vec4 color, tint;
uniform float tinted;

vec4 Albedo() {
    vec4 masked = vec4(vertexColor.rgb * mix(vec3(1.0), tint.rgb, vertexColor.a), 1.0);
    return color * mix(vertexColor, masked, tinted);
}
)";

// Fog grows with `w`, which is the depth before the eye in a perspective view: a ramp starting at
// 20 with length 40 gives 0.5 at depth 40. It leaves here unclamped, because clamping at the
// corners would bend the ramp across a large triangle.
const std::string kMatteVertex = R"(
uniform float lit;
uniform vec2 fogRamp;  // start, 1 / length
out vec4 shade;
out float fog;

void main() {
    gl_Position = viewProjection * (world * vec4(position, 1.0));
    shade = Albedo() * vec4(mix(vec3(1.0), Diffuse(WorldNormal()), lit), 1.0);
    fog = (gl_Position.w - fogRamp.x) * fogRamp.y;
}
)";

const std::string kMatteFragment = R"(
uniform vec4 fogColor;
in vec4 shade;
in float fog;
out vec4 pixel;

void main() { pixel = vec4(mix(shade.rgb, fogColor.rgb, clamp(fog, 0.0, 1.0) * fogColor.a), shade.a); }
)";

// `toEye` is normalised only here, so between the vertices it is an interpolated, slightly shorter
// vector.
const std::string kGlossyVertex = R"(
uniform vec3 eye;
out vec4 albedo;
out vec3 facing, toEye;

void main() {
    vec4 place = world * vec4(position, 1.0);
    gl_Position = viewProjection * place;
    albedo = Albedo();
    facing = WorldNormal();
    toEye = normalize(eye - place.xyz);
}
)";

// The normal is normalised again because interpolation shortens it. The highlight starts at a
// cosine of 0.9: 0.95 gives 0.5, which squared and times 0.4 adds 0.1 of the sun's colour.
const std::string kGlossyFragment = R"(
uniform vec4 rimLight;
uniform float gloss;
in vec4 albedo;
in vec3 facing, toEye;
out vec4 pixel;

void main() {
    vec3 normal = normalize(facing);
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float rim = edge * edge * edge * (normal.y * 0.5 + 0.75);
    float highlight = max(dot(normal, normalize(toSun + toEye)) * 10.0 - 9.0, 0.0);
    vec3 shine = rimLight.rgb * rim + sunColor.rgb * (highlight * highlight * 0.4);
    pixel = vec4(albedo.rgb * Diffuse(normal) + shine * gloss, albedo.a);
}
)";

// With a setback, only the depth comes from the moved point, so the shape stays put on screen.
// Multiplying by the unmoved `w` cancels the division that the card does later.
const std::string kSilhouetteVertex = R"(
uniform float widening;
uniform vec3 setback;  // keeps an outline behind the body's own creases
uniform vec3 disc;     // the x and z of its centre, and 1 / its radius: a shadow fades out at its edge
out vec2 onDisc;

void main() {
    vec3 place = (world * vec4(position, 1.0)).xyz + WorldNormal() * widening;
    vec4 behind = viewProjection * vec4(place + setback, 1.0);
    gl_Position = viewProjection * vec4(place, 1.0);
    if (setback != vec3(0.0)) gl_Position.z = behind.z / behind.w * gl_Position.w;
    onDisc = (place.xz - disc.xy) * disc.z;
}
)";

// Full strength lasts until the squared distance from the centre is 0.8; 0.9 gives half and 1
// gives nothing. A `disc.z` of 0 turns the fade off.
const std::string kSilhouetteFragment = R"(
uniform vec4 color;
in vec2 onDisc;
out vec4 pixel;

void main() { pixel = vec4(color.rgb, color.a * clamp(5.0 - 5.0 * dot(onDisc, onDisc), 0.0, 1.0)); }
)";

const std::string kSpriteVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 color;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    uv = vertexUv;
    color = vertexColor;
}
)";

const std::string kSpriteFragment = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;

void main() { pixel = texture(picture, uv) * color; }
)";

// Depth 1 is the far plane, so a depth test can keep the pass behind the meshes already drawn.
const std::string kFullScreenVertex = R"(
layout(location = 0) in vec2 position;
out vec2 uv;

void main() {
    gl_Position = vec4(position, 1.0, 1.0);
    uv = position * 0.5 + 0.5;
}
)";

const std::string kGradientFragment = R"(
uniform vec4 top, bottom;
in vec2 uv;
out vec4 pixel;

void main() { pixel = mix(bottom, top, uv.y); }
)";

// Finds the direction of an edge from four corner samples, and blurs along it only.
const std::string kEdgeFilterFragment = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 uv;
out vec4 pixel;

float Brightness(float x, float y) { return dot(texture(picture, uv + texel * vec2(x, y)).rg, vec2(0.4, 0.6)); }

void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(-0.5, 0.5) - Brightness(0.5, -0.5);
    vec2 along = vec2(rising + falling, falling - rising);
    float shorter = min(abs(along.x), abs(along.y)) + 0.04;
    vec2 reach = clamp(along / shorter * 0.35, -1.5, 1.5) * texel;  // the shallower the steps, the further
    pixel = (texture(picture, uv + reach) + texture(picture, uv - reach)) * 0.5;
}
)";

}  // namespace

gl::Program Matte() {
    return {kMeshInputs + kSurface + kLighting + kMatteVertex, kMatteFragment};
}

// `Diffuse` belongs to the fragment stage here, so the sun and sky uniforms are read there.
gl::Program Glossy() {
    return {kMeshInputs + kSurface + kGlossyVertex, kLighting + kGlossyFragment};
}

gl::Program Silhouette() {
    return {kMeshInputs + kSilhouetteVertex, kSilhouetteFragment};
}

gl::Program Sprite() {
    return {kSpriteVertex, kSpriteFragment};
}

gl::Program Gradient() {
    return {kFullScreenVertex, kGradientFragment};
}

// `texel` must be the size of one pixel in `uv`. Where the picture is flat, `reach` is 0 and both
// samples fall on the pixel itself, which leaves it unchanged.
gl::Program EdgeFilter() {
    return {kFullScreenVertex, kEdgeFilterFragment};
}

}  // namespace engine::shaders
