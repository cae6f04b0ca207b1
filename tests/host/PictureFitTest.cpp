// The picture keeps its shape on any surface, and a point on the surface lands on the same spot of
// the picture: touches on a letterboxed screen must hit what is drawn under them.
#include <gtest/gtest.h>

#include "host/common/PictureFit.h"

using host::DrawableToPicture;
using host::FitPicture;

namespace {

const glm::ivec2 kPicture{1334, 750};

TEST(PictureFit, BarsGoOnTheSidesThatDoNotFit) {
  const struct {
    glm::ivec2 drawable;
    int x, y, width, height;
  } cases[] = {
      {{1334, 750}, 0, 0, 1334, 750},
      {{2668, 1500}, 0, 0, 2668, 1500},
      {{1688, 780}, 150, 0, 1387, 780},   // a long phone: bars left and right
      {{1000, 1000}, 0, 219, 1000, 562},  // square: bars top and bottom
  };
  for (const auto& c : cases) {
    const engine::Viewport vp = FitPicture(kPicture, c.drawable);
    EXPECT_EQ(vp.x, c.x) << c.drawable.x << "x" << c.drawable.y;
    EXPECT_EQ(vp.y, c.y);
    EXPECT_EQ(vp.width, c.width);
    EXPECT_EQ(vp.height, c.height);
  }
}

TEST(PictureFit, SurfacePointsLandOnThePicture) {
  const glm::ivec2 drawable{1000, 1000};
  const engine::Viewport vp = FitPicture(kPicture, drawable);  // picture rows 219..781 from the top
  const glm::vec2 topLeft = DrawableToPicture({0.0f, 219.0f}, kPicture, drawable, vp);
  const glm::vec2 bottomRight = DrawableToPicture({1000.0f, 781.0f}, kPicture, drawable, vp);
  EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
  EXPECT_NEAR(topLeft.y, 0.0f, 1e-3f);
  EXPECT_NEAR(bottomRight.x, 1334.0f, 1e-3f);
  EXPECT_NEAR(bottomRight.y, 750.0f, 1.5f);  // rounding of the bar height
  EXPECT_LT(DrawableToPicture({500.0f, 100.0f}, kPicture, drawable, vp).y, 0.0f) << "a touch on the bar is off the picture";
}

// A spot of the picture found on a letterboxed surface is where a touch lands on that spot.
TEST(PictureFit, PicturePointsFoundOnTheSurfaceComeBackWhenTouched) {
  for (const glm::ivec2 drawable : {glm::ivec2{1688, 780}, glm::ivec2{1000, 1000}}) {
    const engine::Viewport vp = FitPicture(kPicture, drawable);
    for (const glm::vec2 spot : {glm::vec2{0, 0}, glm::vec2{667, 375}, glm::vec2{1200, 700}}) {
      const glm::vec2 back = DrawableToPicture(host::PictureToDrawable(spot, kPicture, drawable, vp), kPicture, drawable, vp);
      EXPECT_NEAR(back.x, spot.x, 1e-2f) << drawable.x << "x" << drawable.y;
      EXPECT_NEAR(back.y, spot.y, 1e-2f) << drawable.x << "x" << drawable.y;
    }
  }
}

}  // namespace
