/*
 * Records log lines by installing a sink that appends to lines_, with the level lowered to Trace
 * meanwhile. The destructor removes the sink, which holds this object's address, and then puts the
 * saved level back.
 */
#include "data/store/testdata/LogCapture.h"

LogCapture::LogCapture() : previous_(engine::Log::Level()) {
  engine::Log::SetLevel(engine::LogLevel::Trace);
  engine::Log::SetSink([this](engine::LogLevel level, std::string_view tag, std::string_view text) {
    lines_.push_back({level, std::string(tag), std::string(text)});
  });
}

LogCapture::~LogCapture() {
  engine::Log::SetSink({});
  engine::Log::SetLevel(previous_);
}

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (const Line& l : lines_) out.push_back(l.text);
  return out;
}

// Keeps Error and whatever level orders above it.
std::vector<std::string> LogCapture::Errors() const {
  std::vector<std::string> out;
  for (const Line& l : lines_) {
    if (l.level >= engine::LogLevel::Error) out.push_back(l.text);
  }
  return out;
}

// Compares the whole text, so a line that merely contains it is not counted.
int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const Line& l : lines_) n += l.text == text ? 1 : 0;
  return n;
}
