/*
 * Keeps a map of strings in memory and mirrors it to one JSON file. Get, Set and Delete call Load
 * first, which reads the file once per object; from then on the map is what counts. Set and Delete
 * pass the whole map to Write, which swaps in a new file.
 */
#include "sdk/keystore/ProtectedStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace sdk::keystore {

namespace {

constexpr const char* kTag = "ProtectedStore";
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// write may take only part of the data: if 60 of 100 bytes go out, the next turn starts at offset
// 60. A call broken by a signal is tried again.
bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void ProtectedStore::Load() {
  if (loaded_) return;
  // Set before the file is looked at, so a missing or broken file is tried only once.
  loaded_ = true;
  struct stat info {};
  if (::stat(file_.c_str(), &info) != 0) return;
  // Mode 0644 leaves 0044 under this mask and is narrowed; 0600 leaves 0.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    engine::Log::Warning(kTag, "the store was open to others; narrowed to its owner");
    ::chmod(file_.c_str(), kOwnerOnly);
  }
  const std::optional<std::string> text = engine::Files::ReadText(file_);
  if (!text) return;
  const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (!root.is_object()) {
    engine::Log::Warning(kTag, "the store could not be read; it starts empty");
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

std::optional<std::string> ProtectedStore::Get(std::string_view key) {
  Load();
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool ProtectedStore::Set(std::string_view key, std::string_view value) {
  Load();
  values_[std::string(key)] = std::string(value);
  return Write();
}

bool ProtectedStore::Delete(std::string_view key) {
  Load();
  auto it = values_.find(key);
  // An absent key counts as deleted and costs no write.
  if (it == values_.end()) return true;
  values_.erase(it);
  return Write();
}

bool ProtectedStore::Write() {
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : values_) root[key] = value;
  const std::string data = root.dump();
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  // Beside the target, because rename cannot cross file systems.
  const std::filesystem::path temp = file_.string() + ".new";
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, kOwnerOnly);
  if (fd < 0) {
    engine::Log::Error(kTag, "the store could not be written ({})", std::strerror(errno));
    return false;
  }
  const bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
  ::close(fd);
  // On failure the old file stays as it was.
  if (!written || ::rename(temp.c_str(), file_.c_str()) != 0) {
    ::unlink(temp.c_str());
    engine::Log::Error(kTag, "the store could not be written");
    return false;
  }
  return true;
}

}  // namespace sdk::keystore
