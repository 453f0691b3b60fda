/*
 * Keeps typed values in a map and mirrors them to a JSON file. Each accessor and Save first pass
 * through EnsureLoaded, which reads the file once and sets loaded_, so construction costs no disk
 * access. Getters go through Find, which turns a missing key or a different type into the default.
 * Setters and deletions change the map alone; Save turns it back into JSON. ReadFile rejects a bad
 * file as a whole through MoveAside, but drops bad entries one at a time.
 */
#include "engine/io/Prefs.h"

#include <chrono>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

constexpr std::string_view kPrefsTag = "prefs";

// The file keeps the type beside each value so that an int stays an int and
// a float that happens to be whole stays a float:
// {"version": 1, "values": {"volume": {"f": 0.5}, "name": {"s": "x"}, ...}}
constexpr int kVersion = 1;

}  // namespace

Prefs& Prefs::Instance() {
  // The empty path is a marker: EnsureLoaded replaces it on first use, so the data folder can
  // still be set after this call.
  static Prefs prefs{std::filesystem::path{}};
  return prefs;
}

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {}

bool Prefs::Load(const std::filesystem::path& file) {
  file_ = file;
  // Set even if reading fails, or the next accessor would read the file again.
  loaded_ = true;
  return ReadFile();
}

void Prefs::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  if (file_.empty()) file_ = Paths::DataDir() / "prefs.json";
  ReadFile();
}

bool Prefs::ReadFile() {
  // Cleared before anything can fail, so each early return leaves an empty store.
  values_.clear();
  if (!Files::Exists(file_)) return true;
  std::string error;
  auto text = Files::ReadText(file_, &error);
  if (!text) {
    Log::Error(kPrefsTag, "{}", error);
    return false;
  }
  nlohmann::json root;
  if (!Json::Parse(*text, root, &error)) {
    MoveAside(error);
    return false;
  }
  // On a non-object root such as [1,2,3], find returns end(), so looking up before the type check
  // is harmless.
  const auto values = root.find("values");
  if (!root.is_object() || values == root.end() || !values->is_object()) {
    MoveAside("not a preferences file");
    return false;
  }
  for (const auto& [key, entry] : values->items()) {
    if (!entry.is_object() || entry.size() != 1) {
      Log::Warning(kPrefsTag, "{}: skipping malformed entry \"{}\"", file_.string(), key);
      continue;
    }
    const auto only = entry.begin();
    const std::string& type = only.key();
    const nlohmann::json& value = only.value();
    // The range check comes before the narrowing cast: {"i": 99999999999} exceeds 2147483647 and
    // is skipped instead of wrapping to another number.
    if (type == "i" && value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
        value.get<std::int64_t>() <= INT32_MAX) {
      values_.emplace(key, static_cast<int>(value.get<std::int64_t>()));
    } else if (type == "f" && value.is_number()) {
      values_.emplace(key, value.get<float>());
    } else if (type == "s" && value.is_string()) {
      values_.emplace(key, value.get<std::string>());
    } else {
      Log::Warning(kPrefsTag, "{}: skipping malformed entry \"{}\"", file_.string(), key);
    }
  }
  return true;
}

void Prefs::MoveAside(std::string_view reason) {
  const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  std::filesystem::path aside = file_;
  // Appends to the file name without a separator, giving "prefs.json.corrupt-1700000000000"; a
  // clash within that millisecond adds "-1", then "-2".
  aside += ".corrupt-" + std::to_string(stamp);
  // Never overwrite an earlier copy that was set aside.
  for (int n = 1; Files::Exists(aside); ++n) {
    aside = file_;
    aside += ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
  }
  std::string error;
  if (Files::Move(file_, aside, &error)) {
    Log::Error(kPrefsTag, "{} is unreadable ({}); moved to {} and starting empty", file_.string(),
               reason, aside.string());
  } else {
    Log::Error(kPrefsTag, "{} is unreadable ({}) and could not be moved aside: {}", file_.string(),
               reason, error);
  }
}

// The pointer leads into values_ and holds until that entry is replaced or removed, so the getters
// copy from it at once.
template <typename T>
const T* Prefs::Find(std::string_view key) {
  EnsureLoaded();
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void Prefs::SetInt(std::string_view key, int value) {
  // Loading must come first: a later first read would clear values_ and lose this value.
  EnsureLoaded();
  values_.insert_or_assign(std::string(key), value);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
  EnsureLoaded();
  // JSON has no notation for these values, so one could not be read back as a number.
  if (!std::isfinite(value)) {
    Log::Warning(kPrefsTag, "refusing to store a non-finite float under \"{}\"", key);
    return;
  }
  values_.insert_or_assign(std::string(key), value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  EnsureLoaded();
  values_.insert_or_assign(std::string(key), std::string(value));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) {
  EnsureLoaded();
  return values_.find(key) != values_.end();
}

void Prefs::DeleteKey(std::string_view key) {
  EnsureLoaded();
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void Prefs::DeleteAll() {
  // Without this, the next accessor would load the old values back from the file.
  EnsureLoaded();
  values_.clear();
}

bool Prefs::Save() {
  // Saving an untouched store must not replace the file with an empty one.
  EnsureLoaded();
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) {
      values[key] = {{"i", *i}};
    } else if (const float* f = std::get_if<float>(&value)) {
      values[key] = {{"f", *f}};
    } else {
      values[key] = {{"s", std::get<std::string>(value)}};
    }
  }
  const nlohmann::json root = {{"version", kVersion}, {"values", std::move(values)}};
  std::string error;
  // A bare file name has an empty parent, which stands for the current folder. WriteFile runs only
  // once the folder exists.
  if (!Files::MakeDirs(file_.parent_path().empty() ? "." : file_.parent_path(), &error) ||
      !Json::WriteFile(file_, root, &error)) {
    Log::Error(kPrefsTag, "saving failed: {}", error);
    return false;
  }
  return true;
}

}  // namespace engine
