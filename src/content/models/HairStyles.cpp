#include "content/models/HairStyles.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::models {
namespace {

using engine::MeshBuilder;
using glm::vec3;
namespace mesh = engine::mesh;

// Where a hairline usually runs: over the brow, round the temples, past the ears to the nape.
constexpr AroundHead kShortRim{28, 12, -12, -38, -52};
constexpr AroundHead kHighRim{36, 16, -8, -38, -52};  // no fringe: the forehead shows
constexpr AroundHead kThin{0.04f, 0.045f, 0.05f, 0.055f, 0.055f};
constexpr AroundHead kFull{0.05f, 0.065f, 0.08f, 0.09f, 0.09f};

constexpr vec3 kBack{0, 0, -1};
constexpr vec3 kDown{0, -1, 0};

// ---- Pieces, one function for each style that has any ----

void HighPonytail(MeshBuilder& b, const HairTones& t) {
  Tail(b, SkullPoint(180, 30, 0.06f), {0, 0.35f, -1}, 0.62f, 0.2f, t);
}

void TwinTails(MeshBuilder& b, const HairTones& t) {
  for (float side : {-1.0f, 1.0f}) Tail(b, SkullPoint(side * 118, 28, 0.05f), {side * 0.5f, -0.1f, -0.5f}, 0.55f, 0.17f, t);
}

void BackBun(MeshBuilder& b, const HairTones& t) { Bun(b, SkullPoint(180, 38, 0.13f), kBack + vec3(0, 0.4f, 0), 0.15f, t); }

void TwinBraids(MeshBuilder& b, const HairTones& t) {
  for (float side : {-1.0f, 1.0f}) Braid(b, SkullPoint(side * 112, -22, 0.05f), {side * 0.25f, -1, -0.15f}, 0.52f, 0.12f, t);
}

void PigtailBuns(MeshBuilder& b, const HairTones& t) {
  for (float side : {-1.0f, 1.0f}) Bun(b, SkullPoint(side * 105, 40, 0.1f), {side * 1.0f, 0.5f, -0.3f}, 0.12f, t);
}

void Curls(MeshBuilder& b, const HairTones& t) {
  // Round the sides and back, where there is room; none over the brow or on the crown.
  for (int ring = 0; ring < 3; ++ring)
    for (int k = 0; k < 8; ++k) {
      const float azimuth = 97.0f + 24.0f * static_cast<float>(k) + (ring % 2 ? 12.0f : 0.0f);
      const float elevation = 28.0f - 26.0f * static_cast<float>(ring);
      Curl(b, azimuth, elevation, 0.08f, 0.065f, ring == 2 ? t.ends : t.hair);
    }
}

void LowPonytail(MeshBuilder& b, const HairTones& t) { Tail(b, SkullPoint(180, -28, 0.06f), {0, -0.6f, -1}, 0.5f, 0.17f, t); }

void SideTail(MeshBuilder& b, const HairTones& t) {
  Tail(b, SkullPoint(112, -5, 0.06f), {0.7f, -0.2f, -0.2f}, 0.55f, 0.18f, t);
}

void Ringlets(MeshBuilder& b, const HairTones& t) {
  for (float side : {-1.0f, 1.0f}) Ringlet(b, SkullPoint(side * 100, -12, 0.07f), 0.45f, 0.17f, t);
}

void BackBraid(MeshBuilder& b, const HairTones& t) { Braid(b, SkullPoint(180, -35, 0.06f), {0, -1, -0.25f}, 0.62f, 0.15f, t); }

void ComeOver(MeshBuilder& b, const HairTones& t) {
  // Three thin strands combed over the bare crown.
  for (int k = -1; k <= 1; ++k) {
    const float lean = 12.0f * static_cast<float>(k);
    b.Add(mesh::Tube({{SkullPoint(-95, 35 + lean * 0.3f, 0.02f), 0.018f},
                      {SkullPoint(-35, 72 + lean * 0.2f, 0.03f), 0.018f},
                      {SkullPoint(35, 72 + lean * 0.2f, 0.03f), 0.018f},
                      {SkullPoint(95, 38 + lean * 0.3f, 0.02f), 0.014f}},
                     t.hair, kLock));
  }
}

void Spikes(MeshBuilder& b, const HairTones& t) {
  struct At {
    float azimuth, elevation, length;
  };
  constexpr At kSpikes[] = {{0, 40, 0.14f},   {35, 42, 0.15f},   {-35, 42, 0.15f},  {75, 35, 0.18f},
                            {-75, 35, 0.18f}, {115, 30, 0.2f},   {-115, 30, 0.2f},  {150, 32, 0.2f},
                            {-150, 32, 0.2f}, {180, 38, 0.22f},  {90, 5, 0.14f},    {-90, 5, 0.14f},
                            {135, 5, 0.16f},  {-135, 5, 0.16f},  {180, 8, 0.18f}};
  for (const At& s : kSpikes) {
    const vec3 base = SkullPoint(s.azimuth, s.elevation, 0.02f);
    const vec3 out = glm::normalize(base);
    Spike(b, base, out + vec3(0, 0.35f, 0), s.length, 0.12f, t.ends);
  }
}

void Crest(MeshBuilder& b, const HairTones& t) {
  // Fins down the middle from the brow to the nape, low over the crown where a hat sits, tall
  // where they leave it; each leans back.
  constexpr float kFins[][2] = {{38, 0.15f}, {56, 0.12f}, {70, 0.08f}, {95, 0.08f}, {120, 0.14f}, {145, 0.19f},
                                {170, 0.17f}};
  for (const auto& [along, height] : kFins) {
    // `along` runs over the top of the head: 0 the brow, 90 the crown, 180 the nape.
    const vec3 base = along <= 90 ? SkullPoint(0, along, 0.0f) : SkullPoint(180, 180 - along, 0.0f);
    const vec3 out = glm::normalize(base);
    b.Add(mesh::Cone(0.5f, 1.0f, t.hair, 6), mesh::Between(base, base + glm::normalize(out + kBack * 0.3f) * height, 0.27f) *
                                                 glm::scale(glm::mat4(1.0f), {0.5f, 1.0f, 1.0f}));
  }
}

void Quiff(MeshBuilder& b, const HairTones& t) {
  b.Add(mesh::RoundedBox({0.46f, 0.13f, 0.26f}, 0.065f, t.hair), SkullPoint(0, 50, 0.05f) + vec3(0, 0, 0.04f),
        vec3(-25, 0, 0));
}

void AfroCurls(MeshBuilder& b, const HairTones& t) {
  for (int k = 0; k < 9; ++k) {
    const float azimuth = 100.0f + 20.0f * static_cast<float>(k);
    Curl(b, azimuth, k % 2 ? 18.0f : -6.0f, 0.16f, 0.08f, t.hair);
  }
}

void TopKnot(MeshBuilder& b, const HairTones& t) {
  Bun(b, SkullPoint(180, 42, 0.08f), vec3(0, 0.6f, -1), 0.09f, t);
  Tail(b, SkullPoint(180, 42, 0.14f), {0, 0.1f, -1}, 0.18f, 0.1f, t);
}

void ShortTail(MeshBuilder& b, const HairTones& t) { Tail(b, SkullPoint(180, -22, 0.07f), {0, -0.4f, -1}, 0.3f, 0.16f, t); }

void SweptTop(MeshBuilder& b, const HairTones& t) {
  b.Add(mesh::RoundedBox({0.34f, 0.1f, 0.5f}, 0.05f, t.hair), SkullPoint(40, 58, 0.025f), vec3(-8, 0, -22));
  Spike(b, SkullPoint(75, 30, 0.02f), {1, -0.3f, 0.3f}, 0.16f, 0.1f, t.hair);
}

void Dreadlocks(MeshBuilder& b, const HairTones& t) {
  for (int k = 0; k < 11; ++k) {
    const float azimuth = 80.0f + 20.0f * static_cast<float>(k);
    const vec3 root = SkullPoint(azimuth, -5, 0.05f);
    const vec3 out = glm::normalize(vec3(root.x, 0, root.z));
    const float length = 0.32f + 0.05f * static_cast<float>(k % 3);
    b.Add(mesh::Tube({{root, 0.04f},
                      {root + out * 0.06f + kDown * length * 0.5f, 0.038f},
                      {root + out * 0.08f + kDown * length, 0.032f}},
                     k % 2 ? t.hair : t.ends, kLock));
  }
}

void SweptSpikes(MeshBuilder& b, const HairTones& t) {
  struct At {
    float azimuth, elevation, length;
  };
  constexpr At kSpikes[] = {{0, 45, 0.12f},    {60, 40, 0.2f},    {-60, 40, 0.2f},  {110, 35, 0.26f},
                            {-110, 35, 0.26f}, {150, 45, 0.3f},   {-150, 45, 0.3f}, {180, 25, 0.32f},
                            {140, 5, 0.24f},   {-140, 5, 0.24f},  {180, -10, 0.24f}};
  for (const At& s : kSpikes) {
    const vec3 base = SkullPoint(s.azimuth, s.elevation, 0.03f);
    const vec3 out = glm::normalize(vec3(base.x, 0, base.z));
    Spike(b, base, out * 0.6f + kBack * 0.8f + vec3(0, 0.25f, 0), s.length, 0.14f, t.ends);
  }
}

// ---- The table ----

const HairStyle kStyles[] = {
    // Long and straight: a fringe, a fall past the shoulders.
    {"Female 01", {.rim = {26, 6, -8, -25, -35}, .fall = {0, 0, 0.42f, 0.52f, 0.56f}, .thickness = kFull,
                   .fringeTeeth = 5}},
    // A bob: round, full at the jaw, its ends turned under, a blunt fringe.
    {"Female 02", {.rim = {24, 4, -8, -22, -30}, .fall = {0, 0, 0.1f, 0.12f, 0.1f},
                   .thickness = {0.05f, 0.08f, 0.11f, 0.12f, 0.12f}, .curlUnder = 0.05f}},
    {"Female 03", {.rim = kShortRim, .thickness = kThin, .part = 8, .fringeTeeth = 6}, &HighPonytail},
    {"Female 04", {.rim = kShortRim, .thickness = kThin, .parting = 10, .fringeTeeth = 5}, &TwinTails},
    {"Female 05", {.rim = kHighRim, .thickness = kThin, .part = 10}, &BackBun},
    {"Female 06", {.rim = {30, 10, -14, -38, -50}, .thickness = kThin, .parting = 12}, &TwinBraids},
    {"Female 07", {.rim = kShortRim, .thickness = kThin, .fringeTeeth = 7}, &PigtailBuns},
    // Curly: a round mop of curls at the sides and back.
    {"Female 08", {.rim = {24, 6, -14, -32, -42}, .fall = {0, 0, 0.06f, 0.1f, 0.1f},
                   .thickness = {0.06f, 0.08f, 0.09f, 0.1f, 0.1f}, .fringeTeeth = 6}, &Curls},
    // A wavy fall that spreads as it goes.
    {"Female 09", {.rim = {28, 6, -8, -25, -35}, .fall = {0, 0, 0.4f, 0.48f, 0.5f}, .thickness = kFull,
                   .part = 6, .endTeeth = 0.05f, .flare = 0.12f, .wave = 0.04f}},
    // A side part: the fringe swept down over one brow, to the jaw at the back.
    {"Female 10", {.rim = {32, 8, -12, -30, -40}, .fall = {0, 0, 0.14f, 0.18f, 0.2f}, .thickness = kFull,
                   .part = 12}},
    // A pixie cut: short and feathered, a ragged fringe.
    {"Female 11", {.rim = {27, 10, -10, -35, -45}, .thickness = {0.05f, 0.06f, 0.06f, 0.07f, 0.07f},
                   .part = 8, .fringeTeeth = 10}},
    {"Female 12", {.rim = kHighRim, .thickness = kThin, .parting = 8}, &LowPonytail},
    // Straight-cut: a blunt fringe, locks cut square at the cheeks, a long fall behind.
    {"Female 13", {.rim = {24, 6, -10, -25, -35}, .fall = {0, 0, 0.24f, 0.5f, 0.55f},
                   .thickness = kFull}},
    {"Female 14", {.rim = kShortRim, .thickness = kThin, .part = 14}, &SideTail},
    // To the shoulders, the ends flicked out.
    {"Female 15", {.rim = {28, 6, -10, -28, -36}, .fall = {0, 0, 0.2f, 0.22f, 0.22f}, .thickness = kFull,
                   .parting = 8, .curlUnder = -0.09f}},
    {"Female 16", {.rim = {32, 12, -8, -32, -45}, .fall = {0, 0, 0, 0.08f, 0.1f}, .thickness = kThin,
                   .fringeTeeth = 4}, &Ringlets},
    // A wild mane: full and ragged all round.
    {"Female 17", {.rim = {24, 4, -10, -25, -32}, .fall = {0, 0, 0.3f, 0.42f, 0.46f},
                   .thickness = {0.06f, 0.09f, 0.12f, 0.14f, 0.14f}, .fringeTeeth = 9, .endTeeth = 0.1f,
                   .flare = 0.2f}},
    {"Female 18", {.rim = {26, 10, -12, -36, -48}, .thickness = kThin, .fringeTeeth = 4}, &BackBraid},

    // Short and neat, parted.
    {"Male 01", {.rim = {32, 14, -10, -40, -55}, .thickness = {0.05f, 0.05f, 0.055f, 0.06f, 0.06f},
                 .crown = 0.06f, .part = 10}},
    {"Male 02", {.rim = kShortRim, .thickness = kThin, .fringeTeeth = 10}, &Spikes},
    // Thin on top: a fringe round the sides and back, the crown bare but for a few strands.
    {"Male 03", {.rim = {70, 30, -12, -32, -45}, .thickness = {0.0f, 0.02f, 0.08f, 0.08f, 0.08f},
                 .crown = -0.1f}, &ComeOver, Tone::Old},
    // A buzz cut: close all over.
    {"Male 04", {.rim = {36, 20, -6, -40, -55}, .thickness = {0.025f, 0.025f, 0.025f, 0.03f, 0.03f},
                 .crown = 0.025f}},
    {"Male 05", {.rim = {40, 20, -4, -40, -55}, .thickness = {0.02f, 0.02f, 0.02f, 0.02f, 0.02f},
                 .crown = 0.02f}, &Crest, Tone::Shaved},
    {"Male 06", {.rim = kHighRim, .thickness = kThin, .crown = 0.05f}, &Quiff},
    // A mullet: short at the front, long at the back.
    {"Male 07", {.rim = {30, 14, -8, -30, -40}, .fall = {0, 0, 0, 0.14f, 0.3f},
                 .thickness = {0.045f, 0.05f, 0.06f, 0.08f, 0.08f}, .fringeTeeth = 6, .endTeeth = 0.06f}},
    // An afro: round and full at the sides and back, close over the crown.
    {"Male 08", {.rim = {30, 10, -20, -36, -45}, .fall = {0, 0, 0.05f, 0.08f, 0.08f},
                 .thickness = {0.07f, 0.13f, 0.17f, 0.18f, 0.18f}, .crown = 0.07f, .curlUnder = 0.08f}, &AfroCurls},
    {"Male 09", {.rim = {40, 18, -8, -38, -50}, .thickness = kThin}, &TopKnot},
    {"Male 10", {.rim = {30, 10, -12, -38, -48}, .thickness = kThin, .part = -12, .fringeTeeth = 5}, &ShortTail},
    // Curtains: parted in the middle, falling to both sides of the face.
    {"Male 11", {.rim = {28, 0, -14, -30, -40}, .fall = {0, 0, 0.08f, 0.1f, 0.1f}, .thickness = kFull,
                 .parting = 22}},
    // Slicked back: high and smooth, full behind, flicked up at the nape.
    {"Male 12", {.rim = {40, 18, -8, -30, -42}, .fall = {0, 0, 0, 0.04f, 0.06f},
                 .thickness = {0.04f, 0.05f, 0.06f, 0.1f, 0.11f}, .curlUnder = -0.06f}},
    // Shaggy: ragged all round.
    {"Male 13", {.rim = {24, 6, -12, -30, -40}, .fall = {0, 0, 0.08f, 0.12f, 0.14f}, .thickness = kFull,
                 .fringeTeeth = 12, .endTeeth = 0.08f}},
    {"Male 14", {.rim = {34, 20, -2, -36, -50}, .thickness = {0.03f, 0.03f, 0.03f, 0.035f, 0.035f},
                 .crown = 0.03f}, &SweptTop},
    {"Male 15", {.rim = {30, 10, -12, -35, -45}, .thickness = kThin}, &Dreadlocks},
    // A bowl cut: one even line all round.
    {"Male 16", {.rim = {22, 16, 8, 2, -4}, .thickness = {0.07f, 0.08f, 0.08f, 0.08f, 0.08f}, .crown = 0.06f}},
    {"Male 17", {.rim = {30, 12, -10, -35, -45}, .thickness = kThin, .fringeTeeth = 8}, &SweptSpikes},
    // Loose to the shoulders, parted in the middle.
    {"Male 18", {.rim = {28, 2, -10, -26, -34}, .fall = {0, 0, 0.22f, 0.26f, 0.26f}, .thickness = kFull,
                 .parting = 16, .endTeeth = 0.04f}},
};

}  // namespace

const HairStyle* FindHairStyle(std::string_view key) {
  for (const HairStyle& style : kStyles)
    if (style.key == key) return &style;
  return nullptr;
}

}  // namespace content::models
