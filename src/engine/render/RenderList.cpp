#include "engine/render/RenderList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/QuadSource.h"
#include "engine/render/RenderInk.h"
#include "engine/render/Renderable.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/ClipRect.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Label.h"
#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextService.h"

namespace engine {
namespace {

// A canvas model's depth range: far beyond any local z a layout uses (hundreds of units).
constexpr float kCanvasDepthPadding = 1000.0f;
// Shadows shrink as their caster rises, down to this much of their size.
constexpr float kShadowMinScale = 0.45f;
constexpr float kShadowFadeHeight = 2.5f;
constexpr float kShadowFlatness = 0.3f;  // height of the ellipse against its width

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The soft disc of a shadow, in its shade: the texels carry the colour, so a shade is stored and
// filtered exactly as it is given. One texture per shade, made when first asked for.
const std::shared_ptr<Texture>& BlobTexture(const glm::vec3& shade) {
  static std::map<uint32_t, std::shared_ptr<Texture>> blobs;
  const uint8_t r = ToByte(shade.r), g = ToByte(shade.g), b = ToByte(shade.b);
  std::shared_ptr<Texture>& blob = blobs[(uint32_t{r} << 16) | (uint32_t{g} << 8) | b];
  if (blob) return blob;
  constexpr int kSize = 64;
  Pixels p{kSize, kSize, std::vector<uint8_t>(kSize * kSize * 4)};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const glm::vec2 d = (glm::vec2(x, y) + 0.5f) / (kSize * 0.5f) - 1.0f;
      const float a = 1.0f - glm::smoothstep(0.55f, 1.0f, glm::length(d));
      uint8_t* px = &p.rgba[static_cast<size_t>(y * kSize + x) * 4];
      px[0] = r, px[1] = g, px[2] = b, px[3] = ToByte(a);
    }
  blob = std::make_shared<Texture>(std::move(p));
  return blob;
}

glm::vec4 Premultiply(glm::vec4 c, float alpha) {
  c.a *= alpha;
  return {glm::vec3(c) * c.a, c.a};
}

// Corners and uvs of a rectangle under `world`, for quads and glyphs alike.
template <class Item>
void PlaceCorners(Item& q, const glm::mat4& world, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi) {
  auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
  q.corners = {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
  // Texture rows run top to bottom, so the top of a quad reads the smaller v.
  q.uv = {glm::vec2(uvLo.x, uvHi.y), uvLo, glm::vec2(uvHi.x, uvLo.y), glm::vec2(uvHi.x, uvHi.y)};
}

QuadItem MakeQuad(Texture* texture, const glm::mat4& world, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi,
                  const glm::vec4& color) {
  QuadItem q;
  q.texture = texture;
  PlaceCorners(q, world, lo, hi, uvLo, uvHi);
  q.color = color;
  return q;
}

using Kind = Renderable::Kind;

// What an object's drawing list holds besides things to draw: each applies to its whole subtree.
struct Shaping {
  const AlphaGroup* group = nullptr;
  Canvas* canvas = nullptr;
  const ClipRect* clip = nullptr;
};

Shaping ShapingOf(const Object& o) {
  Shaping s;
  for (Component* c : o.Listed(ComponentList::Drawing)) {
    switch (static_cast<const Renderable*>(c)->RenderKind()) {
      case Kind::AlphaGroup:
        if (!s.group) s.group = static_cast<const AlphaGroup*>(c);
        break;
      case Kind::Canvas:
        if (!s.canvas) s.canvas = static_cast<Canvas*>(c);
        break;
      case Kind::ClipRect:
        if (!s.clip) s.clip = static_cast<const ClipRect*>(c);
        break;
      default:
        break;
    }
  }
  return s;
}

// Every canvas the walk below will draw (those under no other canvas), before it reads a
// single position: laying out moves the canvases and their widgets.
void LayOutCanvases(Object& o) {
  if (!o.ActiveSelf()) return;
  if (Canvas* canvas = ShapingOf(o).canvas) {
    canvas->Layout();
    return;
  }
  for (size_t i = 0; i < o.ChildCount(); ++i) LayOutCanvases(o.Child(i));
}

// A placement scaled to nothing on every axis (a ghost before it rises) puts every vertex on one
// point, so its mesh covers no pixel and is left out of the frame.
bool ScaledToNothing(const glm::mat4& world) {
  const glm::vec3 zero(0.0f);
  return glm::vec3(world[0]) == zero && glm::vec3(world[1]) == zero && glm::vec3(world[2]) == zero;
}

struct Walker {
  RenderList& out;
  const RenderInk& ink;
  float worldOutlineUnit;

  void Visit(Object& o, float alpha) {
    if (!o.ActiveSelf()) return;
    const Shaping shaping = ShapingOf(o);
    if (shaping.group) alpha *= shaping.group->alpha;
    if (const Canvas* c = shaping.canvas) {
      out.AddCanvas(*c, c->order);
      const size_t index = out.canvases.size() - 1;
      Gather(o, alpha, &out.canvases[index]);
      for (size_t i = 0; i < o.ChildCount(); ++i) VisitInCanvas(o.Child(i), alpha, index);
      return;
    }
    Gather(o, alpha, nullptr);
    for (size_t i = 0; i < o.ChildCount(); ++i) Visit(o.Child(i), alpha);
  }

  // The pass is named by index: nested canvases would grow the vector under a pointer.
  void VisitInCanvas(Object& o, float alpha, size_t pass) {
    if (!o.ActiveSelf()) return;
    const Shaping shaping = ShapingOf(o);
    if (shaping.group) alpha *= shaping.group->alpha;
    const std::optional<ClipBox> outer = out.canvases[pass].clip;
    if (shaping.clip) EnterClip(o, out.canvases[pass], out.canvasViewProjection);
    Gather(o, alpha, &out.canvases[pass]);
    for (size_t i = 0; i < o.ChildCount(); ++i) VisitInCanvas(o.Child(i), alpha, pass);
    out.canvases[pass].clip = outer;
  }

  // The clip's widget rectangle on screen, narrowed by any clip around it. A turned rectangle
  // clips to its bounding box.
  static void EnterClip(const Object& o, CanvasPass& pass, const glm::mat4& viewProjection) {
    const Widget* w = o.Get<Widget>();
    if (!w) return;
    const CanvasRect r = w->LocalRect();
    const glm::mat4 toClip = viewProjection * o.WorldMatrix();
    ClipBox box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec2 corner : {r.min, glm::vec2(r.min.x, r.max.y), r.max, glm::vec2(r.max.x, r.min.y)}) {
      const glm::vec4 p = toClip * glm::vec4(corner, 0.0f, 1.0f);
      const glm::vec2 ndc = glm::vec2(p) / p.w;
      box.min = glm::min(box.min, ndc);
      box.max = glm::max(box.max, ndc);
    }
    pass.clip = pass.clip ? box.Within(*pass.clip) : box;
  }

  void Gather(Object& o, float alpha, CanvasPass* pass) {
    for (Component* c : o.Listed(ComponentList::Drawing)) {
      switch (static_cast<const Renderable*>(c)->RenderKind()) {
        case Kind::Mesh: AddMesh(static_cast<const MeshRenderer&>(*c), alpha, pass); break;
        case Kind::Image: AddImage(static_cast<const Image&>(*c), alpha, pass); break;
        case Kind::Shadow: AddShadow(static_cast<const BlobShadow&>(*c), pass); break;
        case Kind::Sprite: AddSprite(static_cast<const SpriteRenderer&>(*c)); break;
        case Kind::Quads: AddQuads(static_cast<const QuadSource&>(*c), pass); break;
        case Kind::Label: AddLabel(static_cast<Label&>(*c), alpha, pass); break;
        case Kind::WorldLabel: AddWorldLabel(static_cast<WorldLabel&>(*c), alpha); break;
        case Kind::Canvas:
        case Kind::AlphaGroup:
        case Kind::ClipRect: break;  // read by the walk
      }
    }
  }

  // A label's block is centred on its widget's rectangle.
  void AddLabel(Label& label, float alpha, CanvasPass* pass) {
    const Widget* w = label.GetObject().Get<Widget>();
    TextBlock* block = label.Block();
    if (!pass || !w || !block || alpha <= 0) return;
    const glm::vec2 centre = w->LocalRect().Centre();
    const glm::mat4 world = glm::translate(label.GetObject().WorldMatrix(), glm::vec3(centre, 0.0f));
    const size_t before = pass->glyphs.size();
    AppendGlyphs(*block, world, alpha, ink.lines, pass->glyphs);
    pass->Claim(CanvasPass::Kind::Glyphs, before);
  }

  // Facing the camera: the object's place and scale, never its turn.
  void AddWorldLabel(WorldLabel& label, float alpha) {
    TextBlock* block = label.Block();
    if (!block || alpha <= 0) return;
    const Object& o = label.GetObject();
    const glm::mat4 world = glm::scale(glm::translate(glm::mat4(1.0f), o.Position()), glm::vec3(std::abs(o.LossyScale().x)));
    AppendGlyphs(*block, world, alpha, ink.lines, out.worldGlyphs);
  }

  void AddMesh(const MeshRenderer& m, float alpha, CanvasPass* pass) {
    if (!m.mesh || m.mesh->indices.empty() || alpha <= 0) return;
    const glm::mat4& world = m.GetObject().WorldMatrix();
    if (ScaledToNothing(world)) return;
    MeshItem item{m.mesh, world, m.tint, 0, m.lit};
    if (pass) {
      item.outlineWorld = m.outline * pass->canvas->WorldPerUnit();
      pass->AddMesh(std::move(item));
    } else {
      item.outlineWorld = m.outline * worldOutlineUnit;
      out.worldMeshes[static_cast<size_t>(m.queue)].push_back(std::move(item));
    }
  }

  void AddImage(const Image& img, float alpha, CanvasPass* pass) {
    const Widget* w = img.GetObject().Get<Widget>();
    if (!pass || !w) return;
    const size_t before = pass->quads.size();
    AppendImageQuads(img, w->LocalRect(), img.GetObject().WorldMatrix(), alpha, pass->quads);
    pass->Claim(CanvasPass::Kind::Quads, before);
  }

  void AddShadow(const BlobShadow& s, CanvasPass* pass) {
    const Object& o = s.GetObject();
    const Object* parent = o.Parent();
    const glm::vec3 local = o.LocalPosition();
    const glm::vec3 ground = parent ? parent->TransformPoint({local.x, s.groundHeight, local.z}) : glm::vec3(local.x, s.groundHeight, local.z);
    const float parentScale = parent ? parent->LossyScale().x : 1.0f;
    const float rise = (local.y - s.groundHeight) * parentScale;
    // Sunk below the ground (an object parked out of sight), there is nothing to cast on.
    if (rise < -kShadowFadeHeight * parentScale) return;
    const float shrink = std::clamp(1.0f - rise / kShadowFadeHeight, kShadowMinScale, 1.0f);
    const float rx = s.radius * parentScale * shrink, ry = rx * kShadowFlatness;
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), ground);
    const QuadItem q = MakeQuad(BlobTexture(ink.shadow).get(), at, {-rx, -ry}, {rx, ry}, {0, 0}, {1, 1},
                                Premultiply(glm::vec4(1.0f), s.alpha * shrink));
    // Under a canvas the shadow goes down in order, just before the model it belongs to.
    pass ? pass->AddQuad(q) : out.shadows.push_back(q);
  }

  void AddQuads(const QuadSource& source, CanvasPass* pass) {
    if (!pass) return source.AppendQuads(out.worldSprites);
    const size_t before = pass->quads.size();
    source.AppendQuads(pass->quads);
    pass->Claim(CanvasPass::Kind::Quads, before);
  }

  void AddSprite(const SpriteRenderer& sp) {
    Texture* tex = sp.sprite.texture ? sp.sprite.texture.get() : Texture::White().get();
    const glm::vec4 r = sp.sprite.PixelRect();
    const glm::vec2 ts = tex->Size();
    out.worldSprites.push_back(MakeQuad(tex, sp.GetObject().WorldMatrix(), -sp.size * 0.5f, sp.size * 0.5f,
                                        glm::vec2(r.x, r.y) / ts, glm::vec2(r.x + r.z, r.y + r.w) / ts,
                                        Premultiply(sp.color, 1.0f)));
  }
};

}  // namespace

void CanvasPass::AddQuad(const QuadItem& q) {
  quads.push_back(q);
  Claim(Kind::Quads, quads.size() - 1);
}

void CanvasPass::AddMesh(MeshItem m) {
  meshes.push_back(std::move(m));
  Claim(Kind::Meshes, meshes.size() - 1);
}

void CanvasPass::Claim(Kind kind, size_t first) {
  const size_t end = kind == Kind::Quads ? quads.size() : kind == Kind::Meshes ? meshes.size() : glyphs.size();
  if (first == end) return;
  if (runs.empty() || runs.back().kind != kind || runs.back().clip != clip) runs.push_back(Run{kind, first, 0, clip});
  runs.back().count += end - first;
}

void RenderList::Clear() {
  for (auto& q : worldMeshes) q.clear();
  shadows.clear();
  worldSprites.clear();
  worldGlyphs.clear();
  atlas = nullptr;
  for (CanvasPass& pass : canvases) {
    pass.quads.clear();
    pass.meshes.clear();
    pass.glyphs.clear();
    pass.runs.clear();
    pass.clip.reset();
    spare_.push_back(std::move(pass));
  }
  canvases.clear();
  hasCamera = false;
}

CanvasPass& RenderList::AddCanvas(const Canvas& canvas, int order) {
  if (spare_.empty()) {
    canvases.emplace_back();
    spare_.reserve(canvases.size());  // room to take them all back at the next Clear
  } else {
    canvases.push_back(std::move(spare_.back()));
    spare_.pop_back();
  }
  canvases.back().canvas = &canvas;
  canvases.back().order = order;
  return canvases.back();
}

void AppendImageQuads(const Image& image, const CanvasRect& rect, const glm::mat4& world, float alpha,
                      std::vector<QuadItem>& out) {
  Texture* tex = image.sprite.texture ? image.sprite.texture.get() : Texture::White().get();
  const glm::vec4 color = Premultiply(image.color, alpha);
  if (color.a <= 0) return;
  const glm::vec4 r = image.sprite.PixelRect();
  const glm::vec2 ts = tex->Size();
  const glm::vec4 border = image.sprite.border;
  if (image.fill == Image::Fill::Simple || border == glm::vec4(0.0f)) {
    out.push_back(MakeQuad(tex, world, rect.min, rect.max, glm::vec2(r.x, r.y) / ts, glm::vec2(r.x + r.z, r.y + r.w) / ts, color));
    return;
  }
  // Three columns and rows: border, stretched middle, border. A rect smaller than its borders
  // squeezes them evenly rather than folding over.
  const glm::vec2 size = rect.Size();
  glm::vec2 lo = glm::vec2(border.x, border.y) * image.borderScale, hi = glm::vec2(border.z, border.w) * image.borderScale;
  const glm::vec2 squeeze = glm::min(glm::vec2(1.0f), size / glm::max(lo + hi, glm::vec2(1e-6f)));
  lo *= squeeze, hi *= squeeze;
  const float xs[4] = {rect.min.x, rect.min.x + lo.x, rect.max.x - hi.x, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + lo.y, rect.max.y - hi.y, rect.max.y};
  // Texture pixels: x from the left, y from the top, so the bottom border sits at the rect's end.
  const float us[4] = {r.x, r.x + border.x, r.x + r.z - border.z, r.x + r.z};
  const float vs[4] = {r.y + r.w, r.y + r.w - border.y, r.y + border.w, r.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      QuadItem q = MakeQuad(tex, world, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {0, 0}, {1, 1}, color);
      const float u0 = us[i] / ts.x, u1 = us[i + 1] / ts.x, v0 = vs[j] / ts.y, v1 = vs[j + 1] / ts.y;
      q.uv = {glm::vec2(u0, v0), glm::vec2(u0, v1), glm::vec2(u1, v1), glm::vec2(u1, v0)};
      out.push_back(q);
    }
}

void AppendGlyphs(TextBlock& block, const glm::mat4& world, float alpha, const glm::vec4& ink,
                  std::vector<GlyphItem>& out) {
  const std::span<const GlyphQuad> quads = block.Quads();
  const float outlineEm = block.OutlineEm();
  const glm::vec4 outline = Premultiply(block.Style().outlineColour.value_or(ink), alpha);
  for (const GlyphQuad& q : quads) {
    GlyphItem g;
    g.page = q.page;
    PlaceCorners(g, world, q.min, q.max, q.uvMin, q.uvMax);
    g.color = Premultiply(q.colour, alpha);
    g.outlineColor = outline;
    g.outlineEm = outlineEm;
    out.push_back(g);
  }
}

void RenderList::SortWorldSprites() {
  sortKeys_.clear();
  for (size_t i = 0; i < worldSprites.size(); ++i) sortKeys_.emplace_back(worldSprites[i].corners[0].z, static_cast<uint32_t>(i));
  std::sort(sortKeys_.begin(), sortKeys_.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  sortScratch_.clear();
  for (const auto& key : sortKeys_) sortScratch_.push_back(worldSprites[key.second]);
  worldSprites.swap(sortScratch_);
}

void CollectRenderList(Scene& scene, float aspect, RenderList& out) {
  out.Clear();
  Camera* camera = Camera::Main(scene);
  if (!camera) return;
  out.hasCamera = true;
  if (TextService* text = scene.GetService<TextService>()) out.atlas = &text->Atlas();
  out.clearColor = camera->clearColor;
  out.worldViewProjection = camera->ViewProjection(aspect, true);
  out.canvasViewProjection = camera->ViewProjection(aspect, false, kCanvasDepthPadding);
  LayOutCanvases(scene.Root());
  const RenderInk& ink = scene.ServiceOrDefault<RenderInk>();
  out.ink = ink.lines;
  Walker walker{out, ink, camera->halfHeight * 2.0f / Canvas::kReferenceSize.y};
  walker.Visit(scene.Root(), 1.0f);
  // By order, ties in hierarchy order. An insertion sort: there are one or two canvases, and it
  // needs no buffer.
  for (size_t i = 1; i < out.canvases.size(); ++i)
    for (size_t j = i; j > 0 && out.canvases[j].order < out.canvases[j - 1].order; --j)
      std::swap(out.canvases[j], out.canvases[j - 1]);
  out.SortWorldSprites();
  const auto farther = [](const auto& a, const auto& b) { return a.corners[0].z > b.corners[0].z; };
  // A label's glyphs share its depth, so a stable sort keeps them in order. An insertion sort, as
  // for the canvases: world text is a few plates and numbers, and needs no buffer.
  std::vector<GlyphItem>& glyphs = out.worldGlyphs;
  for (size_t i = 1; i < glyphs.size(); ++i)
    for (size_t j = i; j > 0 && farther(glyphs[j], glyphs[j - 1]); --j) std::swap(glyphs[j], glyphs[j - 1]);
}

}  // namespace engine
