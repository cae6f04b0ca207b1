/*
 * Turns a CSS size into whole buffer pixels, with a usable result for bad input too.
 */
#include "host/web/CanvasSize.h"

#include <algorithm>
#include <cmath>

namespace host::web {

double UsedPixelRatio(double devicePixelRatio) {
  if (!std::isfinite(devicePixelRatio) || devicePixelRatio <= 0) return 1.0;
  return std::min(devicePixelRatio, kMaxPixelRatio);
}

PixelSize BufferSize(double cssWidth, double cssHeight, double devicePixelRatio) {
  const double ratio = UsedPixelRatio(devicePixelRatio);
  auto pixels = [ratio](double css) {
    if (!std::isfinite(css)) return 1;
    // 390 CSS pixels at ratio 3 use the cap of 2 and give 780; a zero size gives 1.
    return std::max(1, static_cast<int>(std::lround(css * ratio)));
  };
  return {pixels(cssWidth), pixels(cssHeight)};
}

}  // namespace host::web
