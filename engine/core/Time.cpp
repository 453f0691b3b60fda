/*
 * Holds the frame clock's state in one process-wide object and advances it from an installed
 * clock. BeginFrame samples that clock once, derives the real and scaled deltas and adds the
 * scaled part to an accumulator, which BeginFixedStep then spends in whole fixed steps. The order
 * is BeginFrame, then BeginFixedStep until it returns false, with EndFixedStep after each step
 * entered. While a step is open, deltaTime and time read the fixed values instead of the frame's.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/RealClock.h"

namespace engine {
namespace {

// Tolerance for "a whole fixed step has accumulated", so that steps of
// 1/50 s driven by frames of 1/50 s do not lose a step to rounding.
constexpr double kStepEpsilon = 1e-7;

struct TimeTimeState {
  std::shared_ptr<Clock> clock;
  double clockBase = 0.0;     // clock reading when it was installed
  double realtimeBase = 0.0;  // realtime at that moment
  double lastSample = 0.0;

  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  float timeScale = 1.0f;
  float fixedDelta = 0.02f;
  float maxDelta = 1.0f / 3.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  double fixedTime = 0.0;
  double levelLoadTime = 0.0;
  double accumulator = 0.0;
  int frameCount = 0;
  int targetFrameRate = -1;
  int stepsThisFrame = 0;
  bool inFixed = false;
};

TimeTimeState& TimeS() {
  // Never destroyed: no teardown order to get wrong at exit.
  static TimeTimeState& state = *new TimeTimeState();
  return state;
}

// Installs a real clock on first use if none was set. Both bases take its first reading, so the
// first frame measures from here and not from the clock's own zero.
Clock& EnsureClock() {
  TimeTimeState& s = TimeS();
  if (!s.clock) {
    s.clock = std::make_shared<RealClock>();
    s.clockBase = s.lastSample = s.clock->Now();
  }
  return *s.clock;
}

}  // namespace

float Time::deltaTime() {
  const TimeTimeState& s = TimeS();
  return s.inFixed ? s.fixedDelta : s.delta;
}
float Time::unscaledDeltaTime() { return TimeS().unscaledDelta; }
float Time::timeScale() { return TimeS().timeScale; }
// A NaN also ends as 0: it compares false, so std::max keeps its first argument.
void Time::SetTimeScale(float scale) { TimeS().timeScale = std::max(0.0f, scale); }
double Time::time() {
  const TimeTimeState& s = TimeS();
  return s.inFixed ? s.fixedTime : s.time;
}
double Time::unscaledTime() { return TimeS().unscaledTime; }
double Time::realtimeSinceStartup() { return TimeS().realtime; }
double Time::timeSinceLevelLoadAsDouble() { return time() - TimeS().levelLoadTime; }
void Time::MarkLevelLoad() { TimeS().levelLoadTime = TimeS().time; }
float Time::fixedDeltaTime() { return TimeS().fixedDelta; }

void Time::SetFixedDeltaTime(float seconds) {
  // Written as a negated comparison so that NaN is refused too. BeginFixedStep divides by this
  // value.
  if (!(seconds > 0.0f)) {
    Log::Error("engine", "fixedDeltaTime must be positive (got {})", seconds);
    return;
  }
  TimeS().fixedDelta = seconds;
}

double Time::fixedTime() { return TimeS().fixedTime; }
bool Time::inFixedTimeStep() { return TimeS().inFixed; }
int Time::frameCount() { return TimeS().frameCount; }
int Time::targetFrameRate() { return TimeS().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { TimeS().targetFrameRate = fps > 0 ? fps : -1; }
float Time::maximumDeltaTime() { return TimeS().maxDelta; }

void Time::SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) {
    Log::Error("engine", "maximumDeltaTime must be positive (got {})", seconds);
    return;
  }
  TimeS().maxDelta = seconds;
}

Clock& Time::clock() { return EnsureClock(); }

void Time::SetClock(std::shared_ptr<Clock> clock) {
  TimeTimeState& s = TimeS();
  if (!clock) clock = std::make_shared<RealClock>();
  s.clock = std::move(clock);
  // Measuring restarts at the new clock's reading while realtimeBase keeps the realtime reached,
  // so the two clocks' absolute readings are never subtracted from each other.
  s.clockBase = s.lastSample = s.clock->Now();
  s.realtimeBase = s.realtime;
}

void Time::Reset(std::shared_ptr<Clock> clock) {
  TimeTimeState& s = TimeS();
  s = TimeTimeState{};
  SetClock(std::move(clock));
}

void Time::BeginFrame() {
  TimeTimeState& s = TimeS();
  Clock& c = EnsureClock();
  const double now = c.Now();
  // A clock that runs backwards gives a zero delta, never a negative one.
  const double raw = std::max(0.0, now - s.lastSample);
  s.lastSample = now;
  s.realtime = s.realtimeBase + (now - s.clockBase);
  s.unscaledDelta = static_cast<float>(raw);
  s.unscaledTime += raw;
  // The clamp comes before the scale, so delta can exceed maxDelta: 0.5 s of real time at scale 2
  // gives 1/3 * 2 = 0.667 s.
  const double scaled = std::min(raw, static_cast<double>(s.maxDelta)) * s.timeScale;
  s.delta = static_cast<float>(scaled);
  s.time += scaled;
  s.accumulator += scaled;
  s.stepsThisFrame = 0;
  s.inFixed = false;
  ++s.frameCount;
}

bool Time::BeginFixedStep() {
  TimeTimeState& s = TimeS();
  const double step = s.fixedDelta;
  if (s.accumulator + kStepEpsilon < step) return false;
  // The cap is the number of steps the longest allowed frame can hold: with the defaults 0.333 /
  // 0.02 = 16.7, so 17. Scales above 1 raise it, scales below 1 do not lower it.
  const double worst = static_cast<double>(s.maxDelta) * std::max(1.0f, s.timeScale);
  const int cap = std::max(1, static_cast<int>(std::ceil(worst / step - kStepEpsilon)));
  if (s.stepsThisFrame >= cap) {
    // Too far behind: drop the whole steps that are left instead of
    // spiralling; the fraction carries over.
    s.accumulator = std::fmod(s.accumulator, step);
    return false;
  }
  // The tolerance can admit a step slightly before it is full, which would leave a tiny negative
  // remainder.
  s.accumulator = std::max(0.0, s.accumulator - step);
  s.fixedTime += step;
  ++s.stepsThisFrame;
  s.inFixed = true;
  return true;
}

// Without this call deltaTime and time would keep reading the fixed values until the next
// BeginFrame.
void Time::EndFixedStep() { TimeS().inFixed = false; }

}  // namespace engine
