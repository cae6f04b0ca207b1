#pragma once
// The shell every hair style starts from: a layer that follows the skull from the crown down to a
// hairline, and below it, where the style says, a fall that hangs straight from the widest part
// of the head. Made in the head prop's frame, with places round the head by azimuth and
// elevation (HeadFrame.h).
#include <glm/glm.hpp>

#include "content/models/HeadFrame.h"
#include "engine/render/mesh/Mesh.h"

namespace content::models {

// A value round the head, given at five azimuths and the same on both sides; between them it
// eases from one to the next.
struct AroundHead {
  float front = 0, temple = 0, side = 0, nape = 0, back = 0;  // 0, 60, 90, 135 and 180 degrees
  float At(float azimuthDegrees) const;
};

struct Hairline {
  AroundHead rim;             // elevation (degrees) where the hair leaves the skull
  AroundHead fall;            // how far it hangs on below the rim (0 where it stops there)
  AroundHead thickness;       // at the widest part of the head
  float crown = 0.05f;        // thickness over the crown: hats sit on top of it
  float part = 0.0f;          // degrees the fringe comes down on the right and goes up on the left
  float parting = 0.0f;       // degrees the fringe goes up in the middle, falling away to both sides
  float fringeTeeth = 0.0f;   // degrees: every other strand of the fringe stops short
  float endTeeth = 0.0f;      // every other strand of a fall stops short by this much
  float flare = 0.0f;         // a fall spreads out by this much for each unit it falls
  float curlUnder = 0.0f;     // the ends of a fall turn in under the head by this much (out, below 0)
  float wave = 0.0f;          // a fall waves out and in by this much on its way down
};

// The shell, one colour, smooth-shaded so that its outline stays closed.
engine::Mesh HairShell(const Hairline& line, const glm::vec4& colour);

}  // namespace content::models
