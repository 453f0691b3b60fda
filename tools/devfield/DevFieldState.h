#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldScenario.h"

namespace devfield {

// The state of every character the world has seen, by character id. The
// state file is JSON, {"version": 1, "characters": [...]} with one
// DevFieldCharacter object each; it is written whole to a temporary file
// beside it and renamed over it (engine::Files::WriteAtomic), so that a
// reader finds the old file or the new one, never a part, and only once it
// reads back. Reading is strict: anything malformed (nesting deeper than
// engine::Json::kMaxDepth, numbers out of range) refuses the whole file,
// with a reason that quotes at most a short part of it.
class DevFieldState {
 public:
  static constexpr int kVersion = 1;
  // Checks a feature's part of a character; false with the reason when bad.
  using FeatureCheck = std::function<bool(const std::string& feature, const nlohmann::json& part, std::string* why)>;

  // The character's state, made from the scenario on first use: full hit
  // points, not yet placed.
  DevFieldCharacter& Of(const DevFieldScenario::Character& pc);
  DevFieldCharacter* Find(std::int64_t id);
  const DevFieldCharacter* Find(std::int64_t id) const;
  const std::map<std::int64_t, DevFieldCharacter>& All() const { return characters_; }

  nlohmann::json ToJson() const;
  // Writes the state, only once its text reads back by the check given
  // (the one the next start reads the file with).
  bool Save(const std::filesystem::path& file, const FeatureCheck& check, std::string* error = nullptr) const;
  static std::optional<DevFieldState> Parse(std::string_view text, const FeatureCheck& check,
                                            std::string* error = nullptr);
  static std::optional<DevFieldState> FromJson(const nlohmann::json& json, const FeatureCheck& check,
                                               std::string* error = nullptr);
  static std::optional<DevFieldState> Load(const std::filesystem::path& file, const FeatureCheck& check,
                                           std::string* error = nullptr);

 private:
  std::map<std::int64_t, DevFieldCharacter> characters_;
};

}  // namespace devfield
