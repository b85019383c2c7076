#pragma once

#include <cstdint>

namespace platform {

// Game time: real frame time, capped so that a stall does not leap the game
// forward (a rest the loop chose is no stall), times the time scale. A scale of 0 pauses waits and animations
// while frames and input go on. While the game is hidden (a minimised window, a page in another tab) game time
// stands still whatever the scale, which the games keep for their own pauses.
class Time {
 public:
  static constexpr double kMaxFrameSeconds = 0.1;

  // The real seconds since the last frame, of which restedSeconds the front
  // end slept on purpose until something was due: those count in full, and
  // only the rest is capped.
  void beginFrame(double realSeconds, double restedSeconds = 0);

  float frameTime() const { return static_cast<float>(frameTime_); }
  double frameTimeExact() const { return frameTime_; }
  double gameTime() const { return gameTime_; }
  double realTime() const { return realTime_; }
  std::uint64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  // What the front end reports when the player can no longer see the game,
  // and when they can again. The first frame after it is shown counts no
  // time either: the real time since the frame before spans the hidden span.
  void setHidden(bool hidden);
  bool hidden() const { return hidden_; }

 private:
  double frameTime_ = 0;
  double gameTime_ = 0;
  double realTime_ = 0;
  std::uint64_t frameCount_ = 0;
  float timeScale_ = 1;
  bool hidden_ = false;
  bool hiddenSinceLastFrame_ = false;
};

}  // namespace platform
