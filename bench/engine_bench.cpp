// Cost of one engine frame: many active objects with one updating behaviour
// each, with and without running routines.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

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
  FrameFixture(int objects, int routinesPerThousand) : clock_(std::make_shared<engine::ManualClock>()) {
    engine::Engine::Reset(clock_);
    const int routineHosts = objects / 1000 * routinesPerThousand;
    for (int i = 0; i < objects; ++i) {
      auto* spinner = engine::SceneObject::Create("spinner")->AddComponent<Spinner>();
      if (i < routineHosts) spinner->StartRoutine(Ticking(counter_));
    }
    Step();  // Start runs in the first frame
  }
  ~FrameFixture() { engine::Engine::Reset(); }

  void Step() {
    clock_->Advance(1.0 / 30.0);
    engine::Engine::Tick();
  }

 private:
  std::shared_ptr<engine::ManualClock> clock_;
  int counter_ = 0;
};

void RunFrames(benchmark::State& state, int objects, int routinesPerThousand) {
  FrameFixture fixture(objects, routinesPerThousand);
  for (auto _ : state) fixture.Step();
  // Seconds per object per frame, printed with an SI prefix ("32n" = 32 ns).
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Frame10kObjects(benchmark::State& state) { RunFrames(state, 10000, 0); }
void BM_Frame10kObjects100RoutinesPer1k(benchmark::State& state) { RunFrames(state, 10000, 100); }

BENCHMARK(BM_Frame10kObjects);
BENCHMARK(BM_Frame10kObjects100RoutinesPer1k);

}  // namespace
