#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Measures processor throughput on worker threads and reports an integer
// score through a callback: two totals, one after the other, each of ten
// trials of `trialSeconds` (the eight middle block counts averaged); the
// score is their mean. The callback runs on the main thread.
class MirelBenchmark : public engine::Behaviour {
 public:
  using Callback = std::function<void(int)>;

  static constexpr std::array<std::uint32_t, 10> powers_of_10_u32{
      0, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  static constexpr std::array<float, 10> powers_of_f32{2.023f,    10.01f,     100.02f,    1000.003f, 10000.6f,
                                                       10000.0088f, 1005000.0f, 1000022.06f, 1400001.0f, 2000421.25f};

  // Seconds each trial runs (the device measurement uses 1).
  double trialSeconds = 1.0;

  // Does nothing while a run is going; otherwise starts one.
  void StartBenchmark(Callback onCompletedBenchmark);
  // Drops the callback, clears the mark and stops the run; a measurement on
  // a worker still finishes, unheard.
  void StopBenchmark();
  bool IsBenchmarking() const { return _isBenchmarking; }

  static void BenchmarkInteger(int count);
  static void BenchmarkFloat(int count);
  static std::uint32_t benchmark_digits10(std::uint32_t v);
  static float benchmark_float(float v);
  // One total: ten trials, the eight middle block counts averaged.
  static int MeasureTotal(double trialSeconds);

 protected:
  void OnDestroy() override;

 private:
  engine::Routine Run();
  // One total measured on a worker thread of its own; the shared record
  // outlives a stopped run or a destroyed component.
  struct Measurement;
  static std::shared_ptr<Measurement> StartMeasurement(double trialSeconds);

  bool _isBenchmarking = false;
  Callback _onCompletedBenchmark;
};
