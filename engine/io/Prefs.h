#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Stored preferences: int, float and string values by key, kept in one JSON
// file. The file is read on first use (or by Load) and written only by Save,
// atomically, so a crash mid-save leaves the previous file intact. A file that
// cannot be parsed is logged and renamed aside ("<file>.corrupt-<time>") and
// the store starts empty; nothing else is touched.
//
// A key holds one type at a time: setting another type replaces it, and a
// getter of the wrong type returns its default. Main thread only.
class Prefs {
 public:
  // The store of the app, in Paths::DataDir()/"prefs.json".
  static Prefs& Instance();

  // A store backed by `file` (read on first use).
  explicit Prefs(std::filesystem::path file);

  // Points the store at `file` and reads it now, dropping unsaved changes.
  // False when the file existed but could not be read or parsed (the store is
  // then empty); a missing file is an empty store and returns true.
  bool Load(const std::filesystem::path& file);

  void SetInt(std::string_view key, int value);
  int GetInt(std::string_view key, int defaultValue = 0);
  // Not-a-number and infinities cannot be stored: logged, key left as it was.
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float defaultValue = 0.0f);
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {});

  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every value to the file; false (and logged) when that failed, in
  // which case the file on disk is as it was and the values stay in memory.
  bool Save();

  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;

  void EnsureLoaded();
  bool ReadFile();
  void MoveAside(std::string_view reason);
  template <typename T>
  const T* Find(std::string_view key);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool loaded_ = false;
};

}  // namespace engine
