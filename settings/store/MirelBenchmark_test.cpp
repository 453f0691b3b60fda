/*
 * Runs the benchmark with very short trials on a real component and steps frames until its routine
 * ends. The tests cover one full run, a stopped run and the arithmetic itself.
 */
#include "settings/store/MirelBenchmark.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace {

class MirelBenchmarkTest : public engine::testing::EngineTest {
 protected:
  MirelBenchmark* Make() {
    auto* bench = engine::SceneObject::Create("Benchmark")->AddComponent<MirelBenchmark>();
    // With 2 ms trials a whole run takes about 40 ms of work: two totals of ten trials.
    bench->trialSeconds = 0.002;
    return bench;
  }
  // Steps frames (giving the workers time) until the run is over.
  void Finish(MirelBenchmark* bench) {
    frames.StepUntil([bench] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return !bench->IsBenchmarking();
    }, 20000);
  }
};

TEST_F(MirelBenchmarkTest, ARunReportsItsScoreOnceOnTheMainThread) {
  MirelBenchmark* bench = Make();
  int calls = 0;
  int score = -1;
  const auto mainThread = std::this_thread::get_id();
  bool onMain = false;
  // The callback writes to locals by reference, so the run has to finish before the test returns.
  bench->StartBenchmark([&](int s) {
    ++calls;
    score = s;
    onMain = std::this_thread::get_id() == mainThread;
  });
  EXPECT_TRUE(bench->IsBenchmarking());
  // A second start during the run keeps the first callback.
  bench->StartBenchmark([&](int) { calls += 100; });
  Finish(bench);
  EXPECT_EQ(calls, 1);
  EXPECT_GT(score, 0);
  EXPECT_TRUE(onMain);
}

TEST_F(MirelBenchmarkTest, AStoppedRunTellsNobody) {
  MirelBenchmark* bench = Make();
  bool told = false;
  bench->StartBenchmark([&](int) { told = true; });
  bench->StopBenchmark();
  EXPECT_FALSE(bench->IsBenchmarking());
  // These frames would let a routine that survived the stop deliver its score.
  frames.Step(5);
  EXPECT_FALSE(told);
}

TEST_F(MirelBenchmarkTest, TheWorkFunctions) {
  // i = (v (v + 2) 1223) mod 10; (10^i + 2) / (i + 2) + (i + 1) / 2 + 4321, with 10^0 read as 0.
  EXPECT_EQ(MirelBenchmark::benchmark_digits10(0), 4322u);  // i = 0: 2 / 2 + 0 + 4321
  // 3669 ends in 9, so the sum is 1000000002 / 11 = 90909091, plus 5, plus 4321.
  EXPECT_EQ(MirelBenchmark::benchmark_digits10(1), 90913417u);  // i = 9
  EXPECT_NEAR(MirelBenchmark::benchmark_float(0.0f), 0.5f + 4321.0f + 2.023f / 2.634f, 1e-3f);
  EXPECT_GT(MirelBenchmark::MeasureTotal(0.001), 0);
}

}  // namespace
