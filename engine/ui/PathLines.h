#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A template parameter of lines "path: value", separated by ';' or new
// lines, each naming a frame below the template's root ("." for the root).
class PathLines {
 public:
  struct Line {
    std::string text;  // the whole line, trimmed
    std::string path;
    std::string value;
    bool hasValue = false;  // the line has its ':'
  };
  // The lines that are not blank, trimmed, in order.
  static std::vector<Line> Split(std::string_view text);
};

}  // namespace engine
