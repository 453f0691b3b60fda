/*
 * Times a fixed block of integer and float arithmetic and turns the number of finished blocks into
 * a score. StartBenchmark starts the Run routine, which twice hands MeasureTotal to a worker
 * thread and polls a shared record until the worker marks it done. Results reach the main thread
 * only through that record, so the worker never touches the component.
 */
#include "settings/store/MirelBenchmark.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <numeric>
#include <thread>

#include "engine/core/Log.h"

namespace {

// Nothing reads these two; the volatile writes keep the compiler from dropping the arithmetic
// being timed.
volatile std::uint32_t g_sinkInt = 0;
volatile float g_sinkFloat = 0.0f;

void WorkBlock() {
  for (std::uint32_t v = 0; v < 360; ++v) g_sinkInt = MirelBenchmark::benchmark_digits10(v);
  for (int pass = 0; pass < 10; ++pass) {
    for (int m = 0; m < 360; ++m) {
      g_sinkFloat = MirelBenchmark::benchmark_float(static_cast<float>(m) * 0.02f + static_cast<float>(m));
    }
  }
}

}  // namespace

std::uint32_t MirelBenchmark::benchmark_digits10(std::uint32_t v) {
  // Unsigned arithmetic wraps, so i is a valid table index for every v. For v = 2, 9784 gives i =
  // 4 and the result is 10002 / 6 + 2 + 4321 = 5990.
  const std::uint32_t i = (v * (v + 2u) * 1223u) % 10u;
  return (powers_of_10_u32[i] + 2u) / (i + 2u) + (i + 1u) / 2u + 4321u;
}

float MirelBenchmark::benchmark_float(float v) {
  // The cast below needs a value that fits in 32 unsigned bits; the largest input used here, about
  // 366, gives about 1.35e9.
  const float a = (v + 2.0f) * v * 10000.0f;
  const auto i = static_cast<std::uint32_t>(std::nearbyint(a)) % 10u;
  const float w = v * 0.032f + static_cast<float>(i);
  return (w + 1.0f) * 0.5f + 4321.0f + powers_of_f32[i] / (w + 2.634f);
}

void MirelBenchmark::BenchmarkInteger(int count) {
  for (int n = 0; n < count; ++n) {
    for (std::uint32_t v = 0; v < 360; ++v) g_sinkInt = benchmark_digits10(v);
  }
}

void MirelBenchmark::BenchmarkFloat(int count) {
  for (int n = 0; n < count; ++n) {
    for (int m = 0; m < 360; ++m) g_sinkFloat = benchmark_float(static_cast<float>(m));
  }
}

int MirelBenchmark::MeasureTotal(double trialSeconds) {
  using Clock = std::chrono::steady_clock;
  std::array<int, 10> counts{};
  for (int& count : counts) {
    double budget = trialSeconds;
    // Only time spent inside blocks is charged, and the block that overruns still counts, so a
    // positive budget gives every trial at least 1.
    while (budget > 0.0) {
      const auto start = Clock::now();
      WorkBlock();
      budget -= std::chrono::duration<double>(Clock::now() - start).count();
      ++count;
    }
  }
  std::sort(counts.begin(), counts.end());
  // The lowest and highest counts are left out; a middle sum of 81 gives 10, as the division drops
  // the fraction.
  return std::accumulate(counts.begin() + 1, counts.end() - 1, 0) / 8;
}

void MirelBenchmark::StartBenchmark(Callback onCompletedBenchmark) {
  if (_isBenchmarking) return;
  _isBenchmarking = true;
  _onCompletedBenchmark = std::move(onCompletedBenchmark);
  StartRoutine(Run());
}

void MirelBenchmark::StopBenchmark() {
  _onCompletedBenchmark = nullptr;
  _isBenchmarking = false;
  StopAllRoutines();
}

void MirelBenchmark::OnDestroy() {
  _onCompletedBenchmark = nullptr;
  StopAllRoutines();
}

struct MirelBenchmark::Measurement {
  std::atomic<bool> done{false};
  int total = 0;
};

// The worker is detached: a stopped run or a component destroyed mid-run
// never waits for it (a joined or future-held worker would hold the main
// thread until its trials end, seconds on a device).
std::shared_ptr<MirelBenchmark::Measurement> MirelBenchmark::StartMeasurement(double trialSeconds) {
  auto measurement = std::make_shared<Measurement>();
  std::thread([measurement, trialSeconds] {
    // The total is a plain int, so it must be written before the release store; the acquire load
    // in Run then makes it visible.
    measurement->total = MeasureTotal(trialSeconds);
    measurement->done.store(true, std::memory_order_release);
  }).detach();
  return measurement;
}

engine::Routine MirelBenchmark::Run() {
  int totals[2] = {0, 0};
  for (int& total : totals) {
    const std::shared_ptr<Measurement> measurement = StartMeasurement(trialSeconds);
    const std::function<bool()> waitOver = [measurement] {
      return measurement->done.load(std::memory_order_acquire);
    };
    co_await engine::Until(waitOver);
    total = measurement->total;
  }
  const int score = (totals[0] + totals[1]) / 2;
  // The callback is taken out and the mark cleared before the call, so the callback may itself
  // start a new run.
  Callback callback = std::move(_onCompletedBenchmark);
  _onCompletedBenchmark = nullptr;
  _isBenchmarking = false;
  if (callback) callback(score);
}
