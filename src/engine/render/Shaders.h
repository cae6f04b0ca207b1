#pragma once
// The renderer's GLSL ES 3.00 sources (the version line is added when they compile).
namespace engine::shaders {

// Lit, vertex-coloured meshes, a stretch of items at a time (DrawBatches.h): each vertex names its
// item's row in uItems, which holds the item's world and normal matrices, tint, outline width
// and whether it is lit. The same program draws the ink outline: with uOutlinePass at 1 the hull
// grows along its normals and is filled with uInk (the renderer culls its front faces).
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aItem;
uniform highp sampler2D uItems;
uniform mat4 uViewProjection;
uniform float uOutlinePass;
out vec3 vNormal;
out vec4 vColor;
out float vLit;
vec4 Row(int row, int texel) { return texelFetch(uItems, ivec2(texel, row), 0); }
void main() {
  int row = int(aItem + 0.5);
  mat4 model = mat4(Row(row, 0), Row(row, 1), Row(row, 2), Row(row, 3));
  mat3 normalMatrix = mat3(Row(row, 4).xyz, Row(row, 5).xyz, Row(row, 6).xyz);
  vec4 tint = Row(row, 7);
  vec4 style = Row(row, 8);
  vec3 n = normalize(normalMatrix * aNormal);
  vec4 world = model * vec4(aPosition, 1.0);
  world.xyz += n * (style.x * uOutlinePass);
  gl_Position = uViewProjection * world;
  vNormal = n;
  vColor = aColor * tint;
  vLit = style.y;
}
)";

// Two tones: a warm lit side and a cool shaded side, with a soft edge between them, and a faint
// lift from the sky above so that undersides never go dead.
inline constexpr const char* kMeshFragment = R"(
uniform vec3 uLightDirection;
uniform vec3 uLitTone;
uniform vec3 uShadeTone;
uniform float uOutlinePass;
uniform vec4 uInk;
in vec3 vNormal;
in vec4 vColor;
in float vLit;
out vec4 fragColor;
void main() {
  if (uOutlinePass > 0.5) {
    fragColor = uInk;
    return;
  }
  vec3 n = normalize(vNormal);
  float t = smoothstep(-0.2, 0.35, dot(n, uLightDirection));
  vec3 tone = mix(uShadeTone, uLitTone, t) + vec3(0.04) * max(n.y, 0.0);
  fragColor = vec4(vColor.rgb * mix(vec3(1.0), tone, vLit), 1.0);
}
)";

// Flat quads from one stream (DrawBatches.h): images, sprites and shadows are a texture times a
// premultiplied colour; glyphs are shaded from distance-field pages (GlyphAtlas.h), each drawn
// twice, outline then fill: the outline copy widens the shape by its width in em, the fill copy by
// nothing. Each quad names which of the draw's textures it reads.
inline constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSlot;
layout(location = 4) in float aGlyph;
layout(location = 5) in float aWidenEm;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
flat out int vSlot;
flat out float vGlyph;
out float vWidenEm;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
  vSlot = int(aSlot + 0.5);
  vGlyph = aGlyph;
  vWidenEm = aWidenEm;
}
)";

// The slot is the same over a whole quad, so each branch below is taken by whole triangles.
// A glyph's screen pixels per em are read from how fast the page's texels pass under the screen's
// pixels: the canvas fit for a label, the camera for world text, and right too under a tweened
// scale. The edge is then one pixel wide at every size.
inline constexpr const char* kFlatFragment = R"(
uniform sampler2D uTextures[8];
uniform float uPageSize;     // texels across a glyph page
uniform float uTexelsPerEm;  // the glyph cells' resolution
uniform float uOnEdge;
uniform float uEmPerSample;
in vec2 vUv;
in vec4 vColor;
flat in int vSlot;
flat in float vGlyph;
in float vWidenEm;
out vec4 fragColor;
vec4 Sample(vec2 uv) {
  if (vSlot == 0) return texture(uTextures[0], uv);
  if (vSlot == 1) return texture(uTextures[1], uv);
  if (vSlot == 2) return texture(uTextures[2], uv);
  if (vSlot == 3) return texture(uTextures[3], uv);
  if (vSlot == 4) return texture(uTextures[4], uv);
  if (vSlot == 5) return texture(uTextures[5], uv);
  if (vSlot == 6) return texture(uTextures[6], uv);
  return texture(uTextures[7], uv);
}
void main() {
  vec2 texel = vUv * uPageSize;
  vec2 dx = dFdx(texel), dy = dFdy(texel);
  vec4 sampled = Sample(vUv);
  if (vGlyph < 0.5) {
    fragColor = sampled * vColor;
    return;
  }
  float texelsPerPixel = sqrt(0.5 * (dot(dx, dx) + dot(dy, dy)));
  float pixelsPerEm = uTexelsPerEm / max(texelsPerPixel, 1e-6);
  float em = (sampled.r - uOnEdge) * uEmPerSample + vWidenEm;
  fragColor = vColor * clamp(em * pixelsPerEm + 0.5, 0.0, 1.0);
}
)";

}  // namespace engine::shaders
