#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;  // libzip's archive handle

namespace engine {

struct ZipEntry {
  std::string name;  // as stored, "/" separated; folders end in "/"
  std::uint64_t size = 0;
  std::uint64_t compressedSize = 0;
  std::uint32_t crc = 0;
  bool isDirectory = false;
};

// Reads ZIP archives through libzip. Extraction never writes outside the
// target folder: an entry named with an absolute path, a ".." component or a
// backslash, or stored as a symbolic link, is unsafe, and ExtractAll refuses
// the whole archive before writing anything when any entry is. Each file is
// written under a temporary name and renamed when whole, so an entry that
// fails (damaged data, CRC mismatch, full disk) leaves nothing at its path.
// One archive per thread; different archives may be used on different threads.
class ZipArchive {
 public:
  ZipArchive() = default;
  ~ZipArchive();
  ZipArchive(ZipArchive&& other) noexcept;
  ZipArchive& operator=(ZipArchive&& other) noexcept;
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  bool Open(const std::filesystem::path& path, std::string* error = nullptr);
  void Close();
  bool IsOpen() const { return zip_ != nullptr; }

  const std::vector<ZipEntry>& Entries() const { return entries_; }
  const ZipEntry* Find(std::string_view name) const;

  std::optional<std::vector<std::uint8_t>> Read(std::string_view name,
                                                std::string* error = nullptr);

  // Extracts every entry under `target` (created when missing), keeping the
  // entries' folder structure. On a failure part-way the entries extracted
  // before it stay; the failing one leaves nothing.
  bool ExtractAll(const std::filesystem::path& target, std::string* error = nullptr);
  // Extracts one entry to `target`/<its name>. With `maxBytes`, an entry
  // whose data runs past that many bytes fails as soon as it does: at most
  // one byte more is inflated, and nothing stays at its path.
  bool Extract(std::string_view name, const std::filesystem::path& target, std::string* error = nullptr,
               std::optional<std::uint64_t> maxBytes = std::nullopt);

  // Why an entry may not be extracted, or empty when it may.
  std::string UnsafeReason(std::size_t index) const;

 private:
  bool ExtractIndex(std::size_t index, const std::filesystem::path& target, std::string* error,
                    std::optional<std::uint64_t> maxBytes = std::nullopt);
  std::optional<std::size_t> IndexOf(std::string_view name) const;

  ::zip* zip_ = nullptr;
  std::filesystem::path path_;
  std::vector<ZipEntry> entries_;
  std::vector<bool> symlinks_;
};

}  // namespace engine
