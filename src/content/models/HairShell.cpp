#include "content/models/HairShell.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/models/HeadFrame.h"
#include "engine/render/mesh/MeshKit.h"

namespace content::models {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
constexpr int kColumns = 24;      // strands round the head; even, so the teeth alternate all round
constexpr int kShellRows = 7;     // from the crown down to the rim
constexpr int kFallRows = 4;      // down the fall
constexpr float kTuckDepth = 0.04f;  // the shell's edge ends this far inside the skull, out of sight
constexpr float kHangsFrom = 0.03f;          // a fall this long already hangs from the widest part
constexpr float kShortestTooth = 0.4f;       // a short strand keeps at least this much of its fall
constexpr float kCrownBlendFrom = 5.0f, kCrownBlendOver = 70.0f;  // elevations where the crown's thickness takes over
constexpr float kPartingWidth = 40.0f;  // degrees either side of the middle that a parting lifts

// The shell rests on a superellipse of this power: it rounds like the skull's rounded box, a
// shade outside it, so the hair never dips into the skin between the skull's facets.
constexpr float kRestRoundness = 3.0f;

float Ease(float t) { return t * t * (3.0f - 2.0f * t); }

// Distance from the skull's centre to the surface the shell rests on, along a unit direction.
float RestReach(const glm::vec3& d) {
  const glm::vec3 q = glm::abs(d) / (kSkullSize * 0.5f);
  const float sum = std::pow(q.x, kRestRoundness) + std::pow(q.y, kRestRoundness) + std::pow(q.z, kRestRoundness);
  return 1.0f / std::pow(sum, 1.0f / kRestRoundness);
}

glm::vec3 Horizontal(float azimuth) { return {std::sin(azimuth * kDegrees), 0.0f, std::cos(azimuth * kDegrees)}; }

// One strand of the shell, from just under the crown round its edge and back into the skull.
using Column = std::array<glm::vec3, kShellRows + kFallRows + 3>;

struct StrandShape {
  float rim, fall, thickness;
};

StrandShape ShapeAt(const Hairline& line, int column) {
  const float azimuth = 360.0f * static_cast<float>(column) / kColumns;
  const float front = std::max(0.0f, std::cos(azimuth * kDegrees));
  const bool shortStrand = column % 2 == 1;
  StrandShape s{line.rim.At(azimuth), std::max(0.0f, line.fall.At(azimuth)), line.thickness.At(azimuth)};
  s.rim -= line.part * std::sin(azimuth * kDegrees) * front;
  const float fromMiddle = std::min(azimuth, 360.0f - azimuth);
  s.rim += line.parting * std::max(0.0f, 1.0f - fromMiddle / kPartingWidth);
  if (shortStrand) {
    s.rim += line.fringeTeeth * front;
    s.fall = std::max(0.0f, s.fall - std::min(line.endTeeth, s.fall * (1.0f - kShortestTooth)));
  }
  return s;
}

float ThicknessAt(const Hairline& line, const StrandShape& s, float elevation) {
  const float towardCrown = Ease(std::clamp((elevation - kCrownBlendFrom) / kCrownBlendOver, 0.0f, 1.0f));
  return glm::mix(s.thickness, line.crown, towardCrown);
}

Column MakeColumn(const Hairline& line, int column) {
  const float azimuth = 360.0f * static_cast<float>(column) / kColumns;
  const StrandShape s = ShapeAt(line, column);
  const glm::vec3 out = Horizontal(azimuth);
  // A fall hangs from the widest part of the head, so the shell under it keeps that width.
  const float hangs = std::clamp(s.fall / kHangsFrom, 0.0f, 1.0f);
  const float widest = RestReach(HeadDirection(azimuth, 0.0f)) + s.thickness;
  Column c{};
  size_t row = 0;
  for (int k = 1; k <= kShellRows; ++k) {
    const float e = glm::mix(90.0f, s.rim, static_cast<float>(k) / kShellRows);
    const glm::vec3 d = HeadDirection(azimuth, e);
    glm::vec3 p = d * (RestReach(d) + ThicknessAt(line, s, e));
    if (e < 0.0f) {
      const float reach = glm::dot(p, out);
      p += out * (glm::mix(reach, std::max(reach, widest), hangs) - reach);
    }
    c[row++] = p;
  }
  const glm::vec3 rim = c[row - 1];
  for (int k = 1; k <= kFallRows; ++k) {
    const float f = static_cast<float>(k) / kFallRows;
    const float down = s.fall * f;
    const float wave = line.wave * std::sin(f * 2.0f * std::numbers::pi_v<float>);
    c[row++] = rim + glm::vec3(0, -down, 0) + out * (line.flare * down + wave * hangs - line.curlUnder * f * f * hangs);
  }
  const glm::vec3 end = c[row - 1];
  const float t = s.thickness;
  c[row++] = end + glm::vec3(0, -t * 0.35f, 0) - out * (t * 0.5f);  // the rounded edge
  c[row++] = end + glm::vec3(0, t * 0.2f, 0) - out * t;               // its inside
  const glm::vec3 d = HeadDirection(azimuth, s.rim);
  c[row++] = d * (RestReach(d) - kTuckDepth);
  return c;
}

}  // namespace

float AroundHead::At(float azimuthDegrees) const {
  float a = std::fmod(std::fabs(azimuthDegrees), 360.0f);
  if (a > 180.0f) a = 360.0f - a;
  const std::array<float, 5> at{0.0f, 60.0f, 90.0f, 135.0f, 180.0f};
  const std::array<float, 5> value{front, temple, side, nape, back};
  for (size_t i = 0; i + 1 < at.size(); ++i)
    if (a <= at[i + 1]) return glm::mix(value[i], value[i + 1], Ease((a - at[i]) / (at[i + 1] - at[i])));
  return back;
}

engine::Mesh HairShell(const Hairline& line, const glm::vec4& colour) {
  engine::Mesh m;
  const glm::vec3 top{0.0f, kSkullSize.y * 0.5f + line.crown, 0.0f};
  m.vertices.push_back({top, {0, 1, 0}, colour});
  std::vector<Column> columns;
  for (int i = 0; i < kColumns; ++i) columns.push_back(MakeColumn(line, i));
  const auto rows = static_cast<uint32_t>(Column{}.size());
  for (const Column& c : columns)
    for (const glm::vec3& p : c) m.vertices.push_back({p, {0, 1, 0}, colour});
  auto at = [&](int column, uint32_t row) { return 1 + static_cast<uint32_t>(column % kColumns) * rows + row; };
  for (int i = 0; i < kColumns; ++i) {
    m.indices.insert(m.indices.end(), {0, at(i, 0), at(i + 1, 0)});
    for (uint32_t r = 0; r + 1 < rows; ++r) {
      const uint32_t a = at(i, r), b = at(i, r + 1), c = at(i + 1, r + 1), d = at(i + 1, r);
      m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
    }
  }
  engine::mesh::SmoothNormals(m);
  return m;
}

}  // namespace content::models
