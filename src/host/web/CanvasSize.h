#pragma once
// The canvas's drawing buffer against its size on the page. The canvas fills the window in CSS
// pixels; the buffer has devicePixelRatio times as many pixels, capped so that a 3x phone does not
// draw nine times the pixels of a 1x screen for a picture nobody can tell apart.
namespace host::web {

inline constexpr double kMaxPixelRatio = 2.0;

struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The ratio used: the device's, capped, and 1 when the browser reports nonsense.
double UsedPixelRatio(double devicePixelRatio);

// The drawing buffer for a canvas of `cssWidth` x `cssHeight`: never smaller than 1 x 1.
PixelSize BufferSize(double cssWidth, double cssHeight, double devicePixelRatio);

}  // namespace host::web
