// Helmets and peaked caps: shells for the army, space, bikes, fires, building sites, motorbikes
// and scrums; caps with a peak for ball games, agents, captains, the police; the sailor's and
// the nurse's.
#include <cmath>
#include <numbers>

#include "content/models/ColourWords.h"
#include "content/models/SecondSetCapKit.h"

namespace content::models::second_set {
namespace {

namespace mk = engine::mesh;
using engine::Mesh;
using engine::MeshBuilder;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// A shell tipped back so its front clears the brow while its back and sides come down low.
constexpr float kTipBack = -24.0f;
constexpr float kShellDrop = 0.14f;  // how far below the brow line the untipped rim sits

// A point on a dome of `radius` and `height` added with AddOnHead: the crest `along` from the
// front (0) over the top (0.5) to the back (1), `out` outwards from its surface.
vec3 OnFittedDome(float radius, float height, float along, float out, float x = 0) {
  const float a = std::numbers::pi_v<float> * along;
  const float r = std::sqrt(std::max(0.0f, radius * radius - x * x));
  return {x, kBrowY + (height * r / radius + out) * std::sin(a), (r + out) * std::cos(a) * kFitDepth};
}

void ArmyHelmet(MeshBuilder& b) {
  const vec4 olive = NamedColour("Olive"), dark = Shade(olive, 0.7f), brown = Shade(NamedColour("Brown"), 0.9f);
  auto camouflage = [&](const vec3& p) {
    const float n = std::sin(p.x * 11 + p.y * 5) + std::sin(p.z * 9 - p.y * 13);
    return n > 0.9f ? dark : n < -1.1f ? brown : olive;
  };
  const std::vector<vec2> shell{{0, 0},         {0.47f, 0},     {0.49f, 0.03f}, {0.45f, 0.06f}, {0.43f, 0.2f},
                                {0.36f, 0.36f}, {0.22f, 0.46f}, {0, 0.49f}};
  b.Add(Painted(mk::Lathe(shell, olive, 18), camouflage), {0, kBrowY - 0.08f, -0.02f}, {kTipBack * 0.5f, 0, 0},
        {1, 1, kFitDepth});
}

// The space helmet: a glass bubble open in front of the face, a ring round the window and a
// collar at the neck. The glass is a thin closed shell, so the face shows through its window.
void AstronautHelmet(MeshBuilder& b) {
  constexpr float kRadius = 0.6f, kGlass = 0.025f, kWindow = 42.0f;  // half-angle of the window
  const vec4 glass = glm::mix(NamedColour("White"), NamedColour("Cyan"), 0.3f), white = NamedColour("White"), silver = NamedColour("Silver");
  std::vector<vec2> shell;
  constexpr int kSteps = 9;
  const float rim = glm::radians(180.0f - kWindow);
  for (int i = 0; i <= kSteps; ++i) {
    const float phi = rim * static_cast<float>(i) / kSteps;
    shell.push_back({kRadius * std::sin(phi), -kRadius * std::cos(phi)});
  }
  for (int i = kSteps; i >= 0; --i) {
    const float phi = rim * static_cast<float>(i) / kSteps;
    shell.push_back({(kRadius - kGlass) * std::sin(phi), -(kRadius - kGlass) * std::cos(phi)});
  }
  const vec3 centre{0, 0.04f, 0};
  // Turned so the lathe's axis runs out through the face.
  b.Add(mk::Lathe(shell, glass, 18), centre, {90, 0, 0});
  const float window = glm::radians(kWindow);
  b.Add(mk::Torus(kRadius * std::sin(window), 0.035f, silver, 18, 5), centre + vec3(0, 0, kRadius * std::cos(window)),
        {90, 0, 0});
  // A glint on the glass.
  b.Add(mk::Capsule(0.04f, 0.24f, white, 2), centre + vec3(-0.3f, 0.38f, -0.2f), {0, 0, 40}, {1, 1, 0.5f});
  b.Add(mk::Torus(0.36f, 0.09f, white, 18, 6), {0, -0.42f, 0});
  b.Add(mk::Cylinder(0.05f, 0.16f, silver, 8), centre + vec3(0.22f, kRadius - 0.02f, -0.12f), {0, 0, -20});
}

void BikeHelmet(MeshBuilder& b) {
  const vec4 shell = NamedColour("Lime"), vent = NamedColour("Black");
  constexpr float kRadius = 0.43f, kHeight = 0.42f;
  b.Add(mk::Dome(kRadius, kHeight, shell, 16), {0, kBrowY, -0.04f}, vec3(0), {1, 1, 1.12f});
  // Vents as dark ridges from front to back.
  for (float x : {-0.22f, 0.0f, 0.22f}) {
    std::vector<vec3> ridge;
    for (int i = 1; i <= 7; ++i) {
      vec3 p = OnFittedDome(kRadius, kHeight, 0.06f + 0.13f * static_cast<float>(i), 0.0f, x);
      p.z = p.z / kFitDepth * 1.12f - 0.04f;
      ridge.push_back(p);
    }
    b.AddCapsules(ridge, 0.03f, vent, 1);
  }
  b.Add(mk::RoundedBox({0.46f, 0.04f, 0.16f}, 0.02f, vent), {0, kBrowY + 0.04f, 0.48f}, {12, 0, 0});
}

void FirefighterHat(MeshBuilder& b) {
  const vec4 red = NamedColour("Red"), gold = NamedColour("Gold");
  AddOnHead(b, mk::Dome(kFitRadius, kFitHeight + 0.03f, red));
  // The comb along the crest: a narrow dome standing proud of the shell.
  b.Add(mk::Dome(kFitRadius, kFitHeight + 0.1f, Shade(red, 0.85f)), {0, kBrowY, 0}, vec3(0), {0.14f, 1, kFitDepth * 1.02f});
  // A long brim behind to shed water off the neck, a short one in front.
  b.Add(Brim(0.52f, 0.04f, 0.05f, red, 20), {0, kBrowY + 0.02f, -0.16f}, {-8, 0, 0}, {0.95f, 1, 1.25f});
  b.Add(mk::RoundedBox({0.24f, 0.22f, 0.04f}, 0.05f, gold), {0, kBrowY + 0.25f, 0.37f}, {-28, 0, 0});
  b.Add(mk::RoundedBox({0.15f, 0.13f, 0.03f}, 0.03f, Shade(gold, 0.75f)), {0, kBrowY + 0.255f, 0.39f}, {-28, 0, 0});
}

void HardHat(MeshBuilder& b) {
  const vec4 yellow = NamedColour("Yellow");
  AddOnHead(b, mk::Dome(kFitRadius, kFitHeight, yellow), 0.02f);
  for (float x : {-0.12f, 0.0f, 0.12f})
    b.Add(mk::Dome(kFitRadius, kFitHeight + 0.035f, Shade(yellow, 0.9f)), {x, kBrowY + 0.02f, 0}, vec3(0),
          {0.1f, 1, kFitDepth});
  b.Add(Brim(0.47f, 0.035f, 0.02f, yellow), {0, kBrowY + 0.03f, 0.05f}, vec3(0), {1, 1, 1.08f});
}

// The motorbike helmet: a shell tipped back over the nape and ears, a stripe, a visor.
void Helmet(MeshBuilder& b) {
  const vec4 white = NamedColour("White"), red = NamedColour("Red");
  auto stripe = [&](const vec3& p) { return std::abs(p.x) < 0.07f ? red : white; };
  b.Add(Painted(mk::Dome(0.44f, 0.5f, white, 18), stripe), {0, kBrowY - kShellDrop, -0.01f}, {kTipBack, 0, 0},
        {1, 1, kFitDepth});
  b.Add(mk::RoundedBox({0.56f, 0.13f, 0.1f}, 0.05f, Shade(NamedColour("Grey"), 0.55f)), {0, kBrowY + 0.12f, 0.39f}, {-30, 0, 0});
}

// The scrum cap: padded ribs over the head, round pads on the ears, a strap under the chin.
void RugbyHelmet(MeshBuilder& b) {
  const vec4 blue = NamedColour("Blue"), white = NamedColour("White");
  auto ribs = [&](const vec3& p) { return static_cast<int>(std::floor(p.x / 0.11f + 10)) % 2 == 0 ? blue : Shade(blue, 0.8f); };
  b.Add(Painted(mk::Dome(0.43f, 0.48f, blue, 18), ribs), {0, kBrowY - kShellDrop * 0.8f, -0.01f}, {kTipBack * 0.9f, 0, 0},
        {1, 1, kFitDepth});
  for (float side : {1.0f, -1.0f}) {
    b.Add(mk::Cylinder(0.14f, 0.07f, white, 12), {side * 0.41f, -0.02f, 0.0f}, {0, 0, 90});
    b.AddCapsules({{side * 0.39f, -0.1f, 0.02f}, {side * 0.26f, -0.31f, 0.1f}, {0, -0.36f, 0.12f}}, 0.025f, white, 1);
  }
}

// A cap with a peak in front: the crown's panels, a button on top.
void AddPeakedCap(MeshBuilder& b, const vec4& crown, const vec4& peak, const vec4& button) {
  AddOnHead(b, mk::Dome(kFitRadius, 0.39f, crown));
  b.Add(mk::Cylinder(0.3f, 0.035f, peak, 16), {0, kBrowY + 0.05f, 0.39f}, {14, 0, 0}, {1.05f, 1, 0.85f});
  b.Add(mk::Sphere(0.05f, button, 2), {0, kBrowY + 0.39f, 0}, vec3(0), {1, 0.6f, 1});
}

void BaseballHat(MeshBuilder& b) {
  const vec4 blue = NamedColour("Blue");
  AddPeakedCap(b, blue, blue, NamedColour("White"));
}

// The agent's cap: plain and dark, nothing on it.
void FBIHat(MeshBuilder& b) {
  const vec4 dark = Shade(NamedColour("Blue"), 0.3f);
  AddPeakedCap(b, dark, NamedColour("Black"), dark);
}

// A peaked cap with a flat top wider than its band.
void AddOfficersCap(MeshBuilder& b, const vec4& top, const vec4& band, const vec4& trim, const Mesh& emblem) {
  constexpr float kBandTop = 0.13f;
  auto twoTone = [&](const vec3& p) { return p.y < kBandTop ? band : top; };
  const std::vector<vec2> crown{{0, 0}, {0.41f, 0}, {0.41f, kBandTop}, {0.48f, 0.25f}, {0.49f, 0.3f}, {0, 0.31f}};
  AddOnHead(b, Painted(mk::Lathe(crown, top, 18), twoTone), 0.01f);
  AddOnHead(b, Band(0.415f, 0.035f, 0.02f, trim), 0.08f);
  b.Add(mk::Cylinder(0.27f, 0.03f, NamedColour("Black"), 16), {0, kBrowY + 0.03f, 0.38f}, {22, 0, 0}, {1.1f, 1, 0.8f});
  b.Add(emblem, {0, kBrowY + 0.2f, 0.445f}, {-12, 0, 0});
}

void CaptainsHat(MeshBuilder& b) {
  const vec4 gold = NamedColour("Gold");
  AddOfficersCap(b, NamedColour("White"), NamedColour("Black"), gold, mk::Cylinder(0.06f, 0.03f, gold, 10));
}

void PoliceHat(MeshBuilder& b) {
  const vec4 silver = NamedColour("Silver");
  MeshBuilder badge;
  badge.Add(mk::Slab(mk::StarOutline(6, 0.08f, 0.045f), 0.03f, silver));
  AddOfficersCap(b, Shade(NamedColour("Blue"), 0.4f), NamedColour("Black"), silver, badge.Peek());
}

// The sailor's white cap: a round crown in a rolled brim turned up all round.
void SailorHat(MeshBuilder& b) {
  const vec4 white = NamedColour("White");
  AddOnHead(b, mk::Lathe({{0, 0}, {0.4f, 0}, {0.41f, 0.17f}, {0.38f, 0.31f}, {0.28f, 0.36f}, {0, 0.36f}}, white, 16),
            0.03f);
  auto edge = [&](const vec3& p) { return p.y > 0.13f ? NamedColour("Blue") : white; };
  AddOnHead(b, Painted(mk::Lathe({{0.4f, 0}, {0.45f, 0}, {0.53f, 0.15f}, {0.5f, 0.17f}, {0.4f, 0.04f}, {0.4f, 0}}, white, 18),
                       edge),
            0.01f);
}

// The nurse's cap: a folded white cap on top of the head, a plain stripe across its front.
void NurseHat(MeshBuilder& b) {
  const vec4 white = NamedColour("White");
  AddOnHead(b, mk::Dome(kFitRadius, kFitHeight, white), 0.04f);
  const float top = kBrowY + kFitHeight;
  b.Add(mk::RoundedBox({0.66f, 0.22f, 0.12f}, 0.05f, white), {0, top - 0.02f, 0.16f}, {-22, 0, 0});
  b.Add(mk::RoundedBox({0.67f, 0.05f, 0.13f}, 0.02f, NamedColour("Blue")), {0, top + 0.03f, 0.14f}, {-22, 0, 0});
}

constexpr CapShape kHats[] = {
    {"Second_m_ArmyHelmet01", ArmyHelmet},     {"Second_m_AstronautHelmet01", AstronautHelmet},
    {"Second_m_BikeHelmet01", BikeHelmet},     {"Second_m_FirefighterHat01", FirefighterHat},
    {"Second_m_HardHat01", HardHat},           {"Second_m_Helmet01", Helmet},
    {"Second_m_RugbyHelmet01", RugbyHelmet},   {"Second_m_BaseballHat01", BaseballHat},
    {"Second_m_FBIHat01", FBIHat},             {"Second_m_CaptainsHat01", CaptainsHat},
    {"Second_m_PoliceHat01", PoliceHat},       {"Second_m_SailorHat01", SailorHat},
    {"Second_m_NurseHat01", NurseHat},
};

}  // namespace

std::span<const CapShape> HelmetsAndPeakedCaps() { return kHats; }

}  // namespace content::models::second_set
