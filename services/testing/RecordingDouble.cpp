/*
 * Builds the log lines behind Note: NoteText turns each argument into text, and NoteLine joins the
 * pieces into one line for `calls` and the optional `sink`.
 */
#include "services/testing/RecordingDouble.h"

std::string RecordingDouble::NoteText(std::string_view v) { return std::string(v); }
std::string RecordingDouble::NoteText(const std::string& v) { return v; }
std::string RecordingDouble::NoteText(const char* v) { return fmt::format("{}", v); }
std::string RecordingDouble::NoteText(bool v) { return fmt::format("{}", v); }
std::string RecordingDouble::NoteText(int v) { return fmt::format("{}", v); }
std::string RecordingDouble::NoteText(long v) { return fmt::format("{}", v); }
std::string RecordingDouble::NoteText(long long v) { return fmt::format("{}", v); }
std::string RecordingDouble::NoteText(unsigned long v) { return fmt::format("{}", v); }
std::string RecordingDouble::NoteText(float v) { return fmt::format("{}", v); }
std::string RecordingDouble::NoteText(double v) { return fmt::format("{}", v); }

void RecordingDouble::NoteLine(std::string_view name, std::initializer_list<std::string> args) {
  // For example, name "ShowDungeonUI" with "3" and "true" gives "ShowDungeonUI(3,true)"; without
  // arguments the brackets stay, as in "OpenFusion()".
  std::string line(name);
  line += '(';
  bool first = true;
  for (const std::string& a : args) {
    if (!first) line += ',';
    line += a;
    first = false;
  }
  line += ')';
  // The sink gets its copy first, because the next line moves the text away and would leave
  // nothing to copy.
  if (sink) sink->push_back(line);
  calls.push_back(std::move(line));
}
