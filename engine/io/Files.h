#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plain file operations. Nothing here throws: each call reports failure by
// its return value and, when `error` is given, a message naming the path and
// the cause. Safe to call from any thread (on different files).
class Files {
 public:
  // Reads the whole file. ReadText drops a leading UTF-8 byte-order mark and
  // otherwise returns the bytes as they are.
  static std::optional<std::string> ReadText(const std::filesystem::path& path,
                                             std::string* error = nullptr);
  static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path,
                                                            std::string* error = nullptr);

  // Creates or truncates the file and writes the data (no byte-order mark).
  static bool WriteText(const std::filesystem::path& path, std::string_view text,
                        std::string* error = nullptr);
  static bool WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr);

  // Adds to the end of the file, creating it when missing.
  static bool AppendText(const std::filesystem::path& path, std::string_view text,
                         std::string* error = nullptr);
  static bool AppendBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                          std::string* error = nullptr);

  // Writes a temporary file in the same folder, flushes it to the disk and
  // renames it over `path`: readers see the old content or the new, never a
  // mix, even when the process dies half-way. A failure removes the temporary
  // file and leaves `path` as it was. An existing file keeps its permissions.
  static bool WriteAtomic(const std::filesystem::path& path, std::string_view data,
                          std::string* error = nullptr);

  static bool Exists(const std::filesystem::path& path);
  static bool IsFile(const std::filesystem::path& path);
  static bool IsDirectory(const std::filesystem::path& path);

  // Removes a file or an empty folder. True when nothing is left at `path`,
  // also when nothing was there.
  static bool Delete(const std::filesystem::path& path, std::string* error = nullptr);

  // Renames, replacing a file already at `to`.
  static bool Move(const std::filesystem::path& from, const std::filesystem::path& to,
                   std::string* error = nullptr);

  // Creates the folder and any missing parents; true when it exists after.
  static bool MakeDirs(const std::filesystem::path& dir, std::string* error = nullptr);

  // Names (not paths) of the entries directly in `dir`, sorted. With an
  // extension (".zip", compared case-sensitively) only regular files whose
  // name ends in it.
  static std::optional<std::vector<std::string>> List(const std::filesystem::path& dir,
                                                      std::string_view extension = {},
                                                      std::string* error = nullptr);

  static std::optional<std::uintmax_t> Size(const std::filesystem::path& path,
                                            std::string* error = nullptr);
};

}  // namespace engine
