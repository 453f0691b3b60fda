#include "util/CustomTimer.h"

#include "engine/core/Log.h"
#include "util/CompositeFormat.h"

CustomTimer::CustomTimer(std::string timerName, int numTests)
    : m_timerName(std::move(timerName)), m_numTests(numTests < 2 ? 1 : numTests), m_start(std::chrono::steady_clock::now()) {}

void CustomTimer::Dispose() {
  if (m_disposed) return;
  m_disposed = true;
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start).count();
  float total = static_cast<float>(ms);
  engine::Log::Info("CustomTimer", "{}",
                    CompositeFormat::Format("{0} finished: {1:0.00}ms total, {2:0.000000}ms per test for {3} tests",
                                            {m_timerName, total, total / static_cast<float>(m_numTests), m_numTests}));
}
