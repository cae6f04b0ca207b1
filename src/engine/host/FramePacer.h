#pragma once
// Paces the 60 Hz logic frames against a display that refreshes at its own rate. Each refresh asks
// how many logic frames are due: a 120 Hz screen gets one every other refresh, a slow one several
// per refresh (its draws are skipped, never its frames), so a device that draws only a few times a
// second still keeps time with the others in its room. A long stall is not caught up in full, so a
// phone waking from sleep does not replay minutes of play in one burst.
namespace engine {

class FramePacer {
 public:
  // At most this many logic frames (a quarter of a second) run for one refresh; time beyond that
  // is a stall, and dropped. Drawing at four refreshes a second still keeps the game's time.
  static constexpr int kMaxCatchUpFrames = 15;

  // The number of logic frames due at a refresh seen at `nowSeconds` (a monotonic clock).
  int FramesDue(double nowSeconds);
  // Forgets the time since the last refresh, e.g. after the page was hidden.
  void Reset() { started_ = false; }

 private:
  bool started_ = false;
  double last_ = 0;
  double owed_ = 0;  // seconds of logic not yet run; may dip below zero by the slack
};

}  // namespace engine
