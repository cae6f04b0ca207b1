#pragma once
// What the first set's caps are built from: where they sit on the head, the helmet shell most of
// them share, and a few shapes that come back (a dome, a rim, a horn). All in the head prop's
// frame (HeadFrame.h): the skull's centre at the origin, the face towards +z.
#include <string_view>

#include <glm/glm.hpp>

#include "content/models/HeadFrame.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshKit.h"

namespace content::models::caps {

inline constexpr float kEarLevel = 0.0f;  // how low its sides reach
inline constexpr float kHairTop = 0.44f;  // a hat clears this, the tallest hair's top

// The shell that sits over any hair: its rim at the brow all round, its top over the hair.
struct Shell {
  float rx = 0.47f;     // half width, past the hair at the ears
  float rz = 0.47f;     // half depth, past the fringe in front and the fall behind
  float z = -0.01f;
  float bottom = 0.08f;
  float height = 0.42f;  // above the bottom
};
inline constexpr Shell kShell{};

// A dome standing on y = bottom: upright sides rounding over into the top, squarer than a half
// ellipsoid so that it covers a rounded-box head and its hair to the corners.
engine::Mesh Dome(float rx, float rz, float height, float bottom, const glm::vec4& colour, int sides = 12);
// The shell as a dome, taller or flatter by `heightScale`.
engine::Mesh ShellDome(const glm::vec4& colour, float heightScale = 1.0f);
// A ring round the shell at height y, `grow` beyond it: a band, a rolled rim.
void AddRim(engine::MeshBuilder& out, float y, float tube, float grow, const glm::vec4& colour, int sides = 12);
// Plates down the sides over the ears, and one over the nape.
void AddEarGuards(engine::MeshBuilder& out, const glm::vec4& colour, bool nape = true);
// A horn from `root` bowed towards `bend`, ending in a point at `tip`; and its mirror.
void AddHorns(engine::MeshBuilder& out, const glm::vec3& root, const glm::vec3& bend, const glm::vec3& tip,
              float radius, const glm::vec4& colour);
// The same surface seen from inside: for a bowl or hood that is open somewhere.
engine::Mesh Inside(const engine::Mesh& outside, const glm::vec4& colour);
// A shell open at the face: a bowl along z, round at the back of the head, centred at height y,
// narrowing to a round opening of `opening` radius in front, centred at openingY.
engine::Mesh OpenFaceShell(float opening, float y, float openingY, const glm::vec4& colour, const glm::vec4& lining);

// The first set's helmets, one each (FirstSetHelmets.cpp).
engine::MeshPtr VikingHelmet();
engine::MeshPtr WingedHelmet();
engine::MeshPtr BigHornedHelmet();
engine::MeshPtr DivingHelmet();
engine::MeshPtr CrestedGladiator();
engine::MeshPtr VisoredGladiator();
engine::MeshPtr GreatHelm();
engine::MeshPtr KettleHat();
engine::MeshPtr VisoredKnight();
engine::MeshPtr PlumedKnight();
engine::MeshPtr MorionHelmet();
engine::MeshPtr SamuraiHelmet();
engine::MeshPtr SmallHornedHelmet();

}  // namespace content::models::caps
