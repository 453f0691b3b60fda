#pragma once

#include <functional>

// The timing of a fusion's run directing, shared by the costume and the
// servant screens: the start effects for a while, then the result effect,
// after which the directing may be skipped, and the finish half a second
// later. A skip before the result is ignored; a skip after it finishes at
// once. The finish is raised once per run; a new run replaces the last.
// Driven by the owning component's frames.
class FusionRunDirecting {
 public:
  static constexpr float kResultSeconds = 0.5f;

  // Hides the start effects and shows the result.
  std::function<void()> onShowResult;
  // The run is over (by its time or by a skip).
  std::function<void()> onFinish;

  void Play(float startSeconds);
  void Tick(float deltaTime);
  // The skip button.
  void Stop();
  void Reset();
  bool IsPlaying() const { return phase_ != Phase::Idle; }
  bool IsSkipAble() const { return phase_ == Phase::Result; }

 private:
  enum class Phase { Idle, Start, Result };
  void ShowResult();
  void Finish();

  Phase phase_ = Phase::Idle;
  float startSeconds_ = 0.0f;
  float elapsed_ = 0.0f;
};
