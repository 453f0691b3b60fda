#include "net/connector/ProtobufLog.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/testing/LogCapture.h"
#include "net/connector/testdata/test_records.pb.h"

namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using Clock = std::chrono::steady_clock;

int ProtobufLines(const LogCapture& log, std::string_view fragment = {}) {
  int n = 0;
  for (const auto& line : log.lines()) {
    if (line.tag == "protobuf" && line.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

TEST(ProtobufLogTest, AtMostABurstOfLinesInAPeriodThenTheCount) {
  Clock::time_point now{};
  ProtobufLog bridge([&] { return now; });
  LogCapture log;
  for (int i = 0; i < 25; ++i) bridge.Write(LogLevel::Error, "line " + std::to_string(i));
  EXPECT_EQ(ProtobufLines(log), ProtobufLog::kBurst);
  EXPECT_EQ(bridge.Dropped(), 25u - ProtobufLog::kBurst);
  EXPECT_EQ(log.Count(LogLevel::Error, "line 9"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "line 10"), 0);

  now += ProtobufLog::kPeriod - std::chrono::seconds(1);
  bridge.Write(LogLevel::Error, "still spent");
  EXPECT_EQ(ProtobufLines(log), ProtobufLog::kBurst);

  now += std::chrono::seconds(1);
  log.Clear();
  bridge.Write(LogLevel::Warning, "next period");
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, LogLevel::Warning);
  EXPECT_EQ(lines[0].text, "16 more lines of libprotobuf were dropped");
  EXPECT_EQ(lines[1].level, LogLevel::Warning);
  EXPECT_EQ(lines[1].text, "next period");
  EXPECT_EQ(bridge.Dropped(), 16u);
}

// A server sending text members that are not UTF-8, record after record:
// libprotobuf's complaint for each goes through the engine's log, a burst
// of it at most, the rest counted.
TEST(ProtobufLogTest, RecordsWithBadTextDoNotFloodTheLog) {
  ProtobufLog& bridge = ProtobufLog::Install();
  const std::uint64_t droppedBefore = bridge.Dropped();
  KVNT::sc_echo_res record;
  record.set_text(std::string("\xff\xfe bad \xc3", 7));
  const std::string bytes = record.SerializePartialAsString();
  LogCapture log;
  constexpr int kRecords = 200;
  for (int i = 0; i < kRecords; ++i) {
    KVNT::sc_echo_res parsed;
    ASSERT_TRUE(parsed.ParsePartialFromString(bytes));
  }
  const int written = ProtobufLines(log, "UTF-8");
  EXPECT_LE(written, ProtobufLog::kBurst);
  const std::uint64_t dropped = bridge.Dropped() - droppedBefore;
#ifndef NDEBUG
  // Debug builds of the records check their texts.
  EXPECT_EQ(static_cast<std::uint64_t>(written) + dropped, static_cast<std::uint64_t>(kRecords));
#endif
  EXPECT_EQ(static_cast<int>(log.lines().size()), written + (log.Contains("were dropped") ? 1 : 0));
}

}  // namespace
