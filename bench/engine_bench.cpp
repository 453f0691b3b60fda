// Cost of one engine frame, per object and per routine:
//   BM_Frame/Empty: a frame with nothing in the scene (the fixed cost);
//   BM_Frame/IdleObjects/N: N active objects, each with a behaviour that has
//     no per-frame call;
//   BM_Frame/UpdatingObjects/N: N active objects, each with a behaviour whose
//     Update runs every frame;
//   BM_Frame/Routines/N: N routines that resume every frame, ten on each of
//     N / 10 idle hosts.
// The per_object and per_routine counters divide the frame by N.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

class Idle : public engine::Behaviour {};

class Spinner : public engine::Behaviour {
 public:
  float angle = 0.0f;

 protected:
  void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
};

engine::Routine Ticking(int& counter) {
  for (;;) {
    ++counter;
    co_await engine::NextFrame();
  }
}

class FrameFixture {
 public:
  FrameFixture() : clock_(std::make_shared<engine::ManualClock>()) { engine::Engine::Reset(clock_); }
  ~FrameFixture() { engine::Engine::Reset(); }

  template <class B>
  B* AddObject() {
    return engine::SceneObject::Create("object")->AddComponent<B>();
  }
  void StartRoutine(engine::Behaviour& host) { host.StartRoutine(Ticking(counter_)); }
  int counter() const { return counter_; }

  void Step() {
    clock_->Advance(1.0 / 30.0);
    engine::Engine::Tick();
  }

 private:
  std::shared_ptr<engine::ManualClock> clock_;
  int counter_ = 0;
};

void RunFrames(benchmark::State& state, FrameFixture& fixture, const char* perItem, int items) {
  fixture.Step();  // Start runs in the first frame
  for (auto _ : state) fixture.Step();
  if (items > 0) {
    // Seconds per item per frame, printed with an SI prefix ("32n" = 32 ns).
    state.counters[perItem] = benchmark::Counter(
        static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
}

void BM_FrameEmpty(benchmark::State& state) {
  FrameFixture fixture;
  RunFrames(state, fixture, "", 0);
}

template <class B>
void BM_FrameObjects(benchmark::State& state) {
  FrameFixture fixture;
  const int objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) fixture.AddObject<B>();
  RunFrames(state, fixture, "per_object", objects);
}

void BM_FrameRoutines(benchmark::State& state) {
  FrameFixture fixture;
  const int routines = static_cast<int>(state.range(0));
  constexpr int kPerHost = 10;
  for (int i = 0; i < routines / kPerHost; ++i) {
    Idle* host = fixture.AddObject<Idle>();
    for (int k = 0; k < kPerHost; ++k) fixture.StartRoutine(*host);
  }
  const int before = fixture.counter();
  RunFrames(state, fixture, "per_routine", routines);
  if (fixture.counter() - before != routines * static_cast<int>(state.iterations() + 1)) {
    state.SkipWithError("a routine did not resume every frame");
  }
}

BENCHMARK(BM_FrameEmpty)->Name("BM_Frame/Empty");
BENCHMARK(BM_FrameObjects<Idle>)->Name("BM_Frame/IdleObjects")->Arg(10000);
BENCHMARK(BM_FrameObjects<Spinner>)->Name("BM_Frame/UpdatingObjects")->Arg(10000);
BENCHMARK(BM_FrameRoutines)->Name("BM_Frame/Routines")->Arg(10000);

}  // namespace
