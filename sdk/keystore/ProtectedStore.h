#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sdk::keystore {

// The operating system's protected store of secrets, as this machine has
// it: one JSON file readable and writable by its owner only (0600). Every
// write replaces the file whole (a new file made with 0600, flushed, renamed
// over the old one); a file found with wider permissions is narrowed before
// it is read. Values never reach the log. The file is read at the first use
// and kept in memory; a file that cannot be parsed reads as empty.
class ProtectedStore {
 public:
  explicit ProtectedStore(std::filesystem::path file) : file_(std::move(file)) {}

  std::optional<std::string> Get(std::string_view key);
  bool Has(std::string_view key) { return Get(key).has_value(); }
  // False when the file could not be written (the value is kept in memory).
  bool Set(std::string_view key, std::string_view value);
  bool Delete(std::string_view key);

  const std::filesystem::path& file() const { return file_; }

 private:
  void Load();
  bool Write();

  std::filesystem::path file_;
  bool loaded_ = false;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace sdk::keystore
