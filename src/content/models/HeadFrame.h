#pragma once
// The head as the parts worn on it see it, in the head prop's frame (Rig.h): the skull's centre
// at the origin, y up, the face towards +z.
//
// Places on the skull are given by direction from its centre: an azimuth round the head (0
// degrees the face, 90 the right ear at +x, 180 the back) and an elevation (90 the crown, 0 the
// eyes' level and the widest part, negative under it).
#include <glm/glm.hpp>

#include "content/models/Rig.h"

namespace content::models {

inline constexpr float kCrownY = kSkullSize.y * 0.5f;  // the top of the skull
inline constexpr float kBrowY = 0.12f;                  // the lowest a hat or a helmet comes in front

// The unit direction from the skull's centre at an azimuth and elevation (degrees).
glm::vec3 HeadDirection(float azimuthDegrees, float elevationDegrees);
// A point of the skull's skin at an azimuth and elevation, `lift` out from it along its normal.
// The skull is the plain body's rounded box, so what is laid on it hugs it.
glm::vec3 SkullPoint(float azimuthDegrees, float elevationDegrees, float lift = 0.0f);
glm::vec3 SkullNormal(float azimuthDegrees, float elevationDegrees);
// The elevation at which the skin stands at height `y` (near enough all the way round: the
// skull is close to a cube), so that a band can be placed by the height it sits at.
float ElevationOfHeight(float y);

}  // namespace content::models
