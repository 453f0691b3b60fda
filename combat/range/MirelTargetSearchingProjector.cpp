/*
 * Drives an expanding ring from a timer kept under this object's own hash. Play shows the ring and
 * starts the timer, each step derives radius, hole and colour from one eased progress, and the
 * finish runs the callback and hides the ring. Finish and Stop share the pending callback and take
 * it out before running it, so one Play runs it at most once. The ring is looked up anew at each
 * use and skipped when it has gone.
 */
#include "combat/range/MirelTargetSearchingProjector.h"

#include <cmath>
#include <utility>

#include "combat/range/DrawRingProjector.h"
#include "engine/core/SceneObject.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

MirelTargetSearchingProjector::MirelTargetSearchingProjector(DrawRingProjector* prj, const engine::Color& color,
                                                             float spreadRadius, float ringThickness, float duration)
    : _drawRingPrj(prj),
      _hash(MirelUtil::GetGuidHashString()),
      _color(color),
      _spreadRadius(spreadRadius),
      _ringThickness(ringThickness),
      _duration(duration) {}

MirelTargetSearchingProjector::~MirelTargetSearchingProjector() {
  // The timer's steps point here: it goes first, without its finish.
  _onFinished = nullptr;
  MirelTimerEvent::Stop(_hash, false);
}

// The formula alone stops at 1 - 2^-10 = 0.99902, so the end is set to exactly 1. A quarter of the
// time already gives 1 - 2^-2.5 = 0.823.
float MirelTargetSearchingProjector::EaseOutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }

// With spread 10 and thickness 6 the ring is a full disc up to a = 0.6; at a = 0.9 the radius is 9
// and the hole 1 - 6/9 = 0.333. The first test also keeps a zero radius out of the division.
float MirelTargetSearchingProjector::HoleRateAt(float a) const {
  if (_spreadRadius <= 0.0f || a <= _ringThickness / _spreadRadius) return 0.0f;
  return 1.0f - _ringThickness / (a * _spreadRadius);
}

// Both branches meet at kAlpha when a = 0.8; at 0.9 half of it is left, 0.365.
float MirelTargetSearchingProjector::AlphaAt(float a) { return a < 0.8f ? kAlpha : (1.0f - a) / 0.2f * kAlpha; }

bool MirelTargetSearchingProjector::IsPlaying() const { return MirelTimerEvent::IsPlaying(_hash); }

void MirelTargetSearchingProjector::Play(std::function<void()> onFinished) {
  // The earlier run ends first, so its callback runs before being replaced and its hiding of the
  // ring comes before the SetActive(true) below.
  if (MirelTimerEvent::IsPlaying(_hash)) Stop();
  _onFinished = std::move(onFinished);
  if (DrawRingProjector* ring = _drawRingPrj.Get()) ring->sceneObject()->SetActive(true);
  MirelTimerEvent::Play(_hash, 0.0f, _duration,
                        MirelTimerEvent::UpdateEvent(std::function<void(float, float)>(
                            [this](float current, float duration) { Tick(current, duration); })),
                        MirelTimerEvent::FinishEvent(std::function<void()>([this] { Finish(); })));
}

void MirelTargetSearchingProjector::Tick(float current, float duration) {
  // A zero duration counts as complete, which avoids the division.
  const float a = EaseOutExpo(duration > 0.0f ? current / duration : 1.0f);
  DrawRingProjector* ring = _drawRingPrj.Get();
  if (!ring) return;
  ring->SetRadius(a * _spreadRadius);
  ring->SetHoleRate(HoleRateAt(a));
  _color.a = AlphaAt(a);
  ring->SetColor(_color);
}

void MirelTargetSearchingProjector::Finish() {
  if (std::function<void()> done = std::move(_onFinished)) {
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    _onFinished = nullptr;
    done();
  }
  if (DrawRingProjector* ring = _drawRingPrj.Get()) ring->sceneObject()->SetActive(false);
}

void MirelTargetSearchingProjector::Stop() {
  if (std::function<void()> done = std::move(_onFinished)) {
    _onFinished = nullptr;
    done();
  }
  // The callback has been taken out by now, so the finish that this triggers only hides the ring.
  MirelTimerEvent::Stop(_hash, true);
}
