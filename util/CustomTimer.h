#pragma once

#include <chrono>
#include <string>

// Measures a block of work: logs the total and per-repetition time when it
// goes out of scope (or Dispose is called).
class CustomTimer {
 public:
  CustomTimer(std::string timerName, int numTests);
  ~CustomTimer() { Dispose(); }
  CustomTimer(const CustomTimer&) = delete;
  CustomTimer& operator=(const CustomTimer&) = delete;

  // "{name} finished: {total:0.00}ms total, {per:0.000000}ms per test for {n} tests"
  void Dispose();
  int NumTests() const { return m_numTests; }

 private:
  std::string m_timerName;
  int m_numTests;
  std::chrono::steady_clock::time_point m_start;
  bool m_disposed = false;
};
