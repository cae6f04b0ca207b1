#pragma once
// The renderer's GLSL ES 3.00 sources (the version line is added when they compile).
namespace engine::shaders {

// Lit, vertex-coloured meshes. The same program draws the ink outline: with uOutline > 0 the
// hull grows along its normals and is filled with uInk (the renderer culls its front faces).
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uTint;
uniform float uOutline;
out vec3 vNormal;
out vec4 vColor;
void main() {
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec4 world = uModel * vec4(aPosition, 1.0);
  world.xyz += n * uOutline;
  gl_Position = uViewProjection * world;
  vNormal = n;
  vColor = aColor * uTint;
}
)";

// Two tones: a warm lit side and a cool shaded side, with a soft edge between them, and a faint
// lift from the sky above so that undersides never go dead.
inline constexpr const char* kMeshFragment = R"(
uniform vec3 uLightDirection;
uniform vec3 uLitTone;
uniform vec3 uShadeTone;
uniform float uLit;
uniform float uInkMode;
uniform vec4 uInk;
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;
void main() {
  if (uInkMode > 0.5) {
    fragColor = uInk;
    return;
  }
  vec3 n = normalize(vNormal);
  float t = smoothstep(-0.2, 0.35, dot(n, uLightDirection));
  vec3 tone = mix(uShadeTone, uLitTone, t) + vec3(0.04) * max(n.y, 0.0);
  fragColor = vec4(vColor.rgb * mix(vec3(1.0), tone, uLit), 1.0);
}
)";

// Textured quads with a premultiplied colour: images, sprites, shadows.
inline constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

inline constexpr const char* kQuadFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Text from distance-field pages (GlyphAtlas.h). Each glyph is drawn twice, outline then fill:
// the outline copy widens the shape by its width in em, the fill copy by nothing.
inline constexpr const char* kGlyphVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aWidenEm;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out float vWidenEm;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
  vWidenEm = aWidenEm;
}
)";

// Screen pixels per em are read from how fast the page's texels pass under the screen's pixels:
// the canvas fit for a label, the camera for world text, and right too under a tweened scale. The
// edge is then one pixel wide at every size.
inline constexpr const char* kGlyphFragment = R"(
uniform sampler2D uPage;
uniform float uPageSize;     // texels across a page
uniform float uTexelsPerEm;  // the cells' resolution
uniform float uOnEdge;
uniform float uEmPerSample;
in vec2 vUv;
in vec4 vColor;
in float vWidenEm;
out vec4 fragColor;
void main() {
  vec2 texel = vUv * uPageSize;
  vec2 dx = dFdx(texel), dy = dFdy(texel);
  float texelsPerPixel = sqrt(0.5 * (dot(dx, dx) + dot(dy, dy)));
  float pixelsPerEm = uTexelsPerEm / max(texelsPerPixel, 1e-6);
  float em = (texture(uPage, vUv).r - uOnEdge) * uEmPerSample + vWidenEm;
  fragColor = vColor * clamp(em * pixelsPerEm + 0.5, 0.0, 1.0);
}
)";

}  // namespace engine::shaders
