#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

// Base of the recording doubles of the faces (tests only): every call is
// written to `calls` as "Name(arguments)", in call order, and, when `sink`
// is set, to that shared log as well, so that a test sees the order of
// calls across several faces.
class RecordingDouble {
 public:
  std::vector<std::string> calls;
  std::vector<std::string>* sink = nullptr;

  bool Has(std::string_view call) const {
    for (const std::string& c : calls) {
      if (c == call) return true;
    }
    return false;
  }
  // Calls that start with the prefix.
  int Count(std::string_view prefix) const {
    int n = 0;
    for (const std::string& c : calls) n += c.starts_with(prefix) ? 1 : 0;
    return n;
  }
  // Position of the first call that starts with the prefix, or -1.
  int Index(std::string_view prefix) const {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].starts_with(prefix)) return static_cast<int>(i);
    }
    return -1;
  }

 protected:
  template <class... A>
  void Note(std::string_view name, const A&... args) {
    std::string line(name);
    line += '(';
    bool first = true;
    ((line += (first ? "" : ","), line += fmt::format("{}", args), first = false), ...);
    line += ')';
    if (sink) sink->push_back(line);
    calls.push_back(std::move(line));
  }
};
