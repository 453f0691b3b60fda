/*
 * Cuts text into trimmed entries at semicolons and newlines, each with a path and an optional
 * value after a colon.
 */
#include "engine/ui/PathLines.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t\r\n");
  // All-blank text must leave here, as substr throws when it starts at npos.
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

}  // namespace

std::vector<PathLines::Line> PathLines::Split(std::string_view text) {
  std::vector<Line> lines;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find_first_of(";\n", at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(at, end - at));
    at = end + 1;
    if (line.empty()) continue;
    const std::size_t colon = line.find(':');
    Line l;
    l.text = std::string(line);
    // Only the first colon splits: "a: b:c" gives path a and value b:c. Without one, npos makes
    // the whole line the path.
    l.path = std::string(Trim(line.substr(0, colon)));
    l.hasValue = colon != std::string_view::npos;
    if (l.hasValue) l.value = std::string(Trim(line.substr(colon + 1)));
    lines.push_back(std::move(l));
  }
  return lines;
}

}  // namespace engine
