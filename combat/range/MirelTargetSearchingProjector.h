#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class DrawRingProjector;

// The expanding ring shown around the player while nearby targets are
// searched: it grows from 0 to the spread radius over the duration (an
// exponential ease-out), keeps a ring of the given thickness once it is
// wider than that, and fades over the last fifth of its eased progress.
// The callback runs once when the ring ends or is cut short.
class MirelTargetSearchingProjector {
 public:
  static constexpr float kAlpha = 0.73f;

  MirelTargetSearchingProjector(DrawRingProjector* prj, const engine::Color& color, float spreadRadius,
                                float ringThickness, float duration);
  ~MirelTargetSearchingProjector();
  MirelTargetSearchingProjector(const MirelTargetSearchingProjector&) = delete;
  MirelTargetSearchingProjector& operator=(const MirelTargetSearchingProjector&) = delete;

  void Play(std::function<void()> onFinished);
  void Stop();

  // The eased progress of c seconds of d, and the ring's hole rate and
  // alpha at progress a.
  static float EaseOutExpo(float t);
  float HoleRateAt(float a) const;
  static float AlphaAt(float a);

  bool IsPlaying() const;
  const engine::Color& Color() const { return _color; }

 private:
  void Tick(float current, float duration);
  void Finish();

  engine::Ref<DrawRingProjector> _drawRingPrj;
  std::string _hash;
  engine::Color _color;
  float _spreadRadius;
  float _ringThickness;
  float _duration;
  std::function<void()> _onFinished;
};
