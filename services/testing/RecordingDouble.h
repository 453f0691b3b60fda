#pragma once

#include <cstddef>
#include <initializer_list>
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
    NoteLine(name, {NoteText(args)...});
  }

 private:
  // One argument as the call log writes it ("{}" formatting). The common
  // types are formatted in the source, so that a double's many calls do not
  // each compile the formatting of their arguments.
  static std::string NoteText(std::string_view v);
  static std::string NoteText(const std::string& v);
  static std::string NoteText(const char* v);
  static std::string NoteText(bool v);
  static std::string NoteText(int v);
  static std::string NoteText(long v);
  static std::string NoteText(long long v);
  static std::string NoteText(unsigned long v);
  static std::string NoteText(float v);
  static std::string NoteText(double v);
  template <class T>
  static std::string NoteText(const T& v) {
    return fmt::format("{}", v);
  }
  // Writes "name(a,b,...)" to `calls` and to `sink`.
  void NoteLine(std::string_view name, std::initializer_list<std::string> args);
};
