/*
 * Checks the path of a line through sink and listener, using a listener that logs from inside its
 * own callback. The captured sink and the `heard` list are compared to show who got which line and
 * in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/LogListener.h"
#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

class LogListenerTest : public ::testing::Test {
 protected:
  // The listener is process-wide and captures the fixture, so it must be gone before the fixture
  // is.
  void TearDown() override { LogListener::Set(nullptr); }
  std::vector<std::string> heard;
};

TEST_F(LogListenerTest, HearsEveryLineTheSinkTookButNotTheLinesItWritesItself) {
  testing::LogCapture sink;
  LogListener::Set([this](LogLevel, std::string_view, std::string_view text) {
    heard.emplace_back(text);
    Log::Write(LogLevel::Warning, "listener", "echo");  // reaches the sink only
  });
  EXPECT_TRUE(LogListener::IsSet());
  Log::Info("t", "first {}", 1);
  Log::Trace("t", "below the level");
  Log::Error("t", "second");
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second"}));
  std::vector<std::string> taken;
  for (const auto& line : sink.lines()) taken.push_back(line.text);
  // Each "echo" follows the line that caused it, because the sink takes a line before the listener
  // is told.
  EXPECT_EQ(taken, (std::vector<std::string>{"first 1", "echo", "second", "echo"}));

  LogListener::Set(nullptr);
  EXPECT_FALSE(LogListener::IsSet());
  Log::Info("t", "third");
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace engine
