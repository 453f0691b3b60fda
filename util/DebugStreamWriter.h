#pragma once

#include <string>
#include <string_view>

// One log file's pending lines and its count-down to the next flush.
class DebugStreamWriter {
 public:
  explicit DebugStreamWriter(std::string path) : filePath(std::move(path)) {}

  std::string filePath;
  std::string sb;  // UTF-8; written out as UTF-16
  float duration = 5.0f;

  // Appends the buffer to the file as UTF-16 little-endian text (a new file
  // starts with the byte-order mark). False, with the reason in `error`,
  // when the file could not be written.
  bool Write(std::string* error = nullptr) const;

  // The path without characters that no path may hold in its folder part,
  // none that no file name may hold in its name, and each backslash of the
  // name replaced by "_".
  static std::string SanitizeFilePath(std::string_view path);
};
