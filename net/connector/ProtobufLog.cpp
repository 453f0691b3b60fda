#include "net/connector/ProtobufLog.h"

#include <string>

#include <google/protobuf/stubs/logging.h>

namespace {

constexpr std::string_view kTag = "protobuf";

engine::LogLevel LevelOf(google::protobuf::LogLevel level) {
  switch (level) {
    case google::protobuf::LOGLEVEL_INFO: return engine::LogLevel::Info;
    case google::protobuf::LOGLEVEL_WARNING: return engine::LogLevel::Warning;
    default: return engine::LogLevel::Error;
  }
}

// Never destroyed: libprotobuf may still log while statics go away.
ProtobufLog& TheLog() {
  static ProtobufLog* const log = new ProtobufLog();
  return *log;
}

void Handle(google::protobuf::LogLevel level, const char*, int, const std::string& message) {
  TheLog().Write(LevelOf(level), message);
}

}  // namespace

ProtobufLog::ProtobufLog(Clock clock) : clock_(std::move(clock)) {}

void ProtobufLog::Write(engine::LogLevel level, std::string_view text) {
  std::uint64_t droppedBefore = 0;
  {
    std::lock_guard lock(mutex_);
    const auto now = clock_();
    if (!started_ || now - periodStart_ >= kPeriod) {
      started_ = true;
      periodStart_ = now;
      written_ = 0;
    }
    if (written_ >= kBurst) {
      ++dropped_;
      ++droppedTotal_;
      return;
    }
    ++written_;
    droppedBefore = dropped_;
    dropped_ = 0;
  }
  if (droppedBefore > 0) engine::Log::Warning(kTag, "{} more lines of libprotobuf were dropped", droppedBefore);
  engine::Log::Write(level, kTag, text);
}

std::uint64_t ProtobufLog::Dropped() const {
  std::lock_guard lock(mutex_);
  return droppedTotal_;
}

ProtobufLog& ProtobufLog::Install() {
  static const bool installed = [] {
    TheLog();
    google::protobuf::SetLogHandler(&Handle);
    return true;
  }();
  (void)installed;
  return TheLog();
}
