/*
 * Keeps the characters' states in one map and moves them between memory, JSON and the state file.
 * Load and Save both go through Parse and FromJson, so a file is read and a text about to be
 * written is judged by the same rules. Failure comes back as false or an empty optional, with the
 * reason in the caller's error string if one was given.
 */
#include "tools/devfield/DevFieldState.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace devfield {

DevFieldCharacter& DevFieldState::Of(const DevFieldScenario::Character& pc) {
  // Only a new entry takes its hit points and level from the scenario; a character already loaded
  // or played keeps its own. A map's references stay valid while others are added.
  auto [it, fresh] = characters_.try_emplace(pc.id);
  if (fresh) {
    it->second.id = pc.id;
    it->second.hp = it->second.hpMax = pc.hp;
    it->second.level = pc.level;
  }
  return it->second;
}

DevFieldCharacter* DevFieldState::Find(std::int64_t id) {
  auto it = characters_.find(id);
  return it == characters_.end() ? nullptr : &it->second;
}

const DevFieldCharacter* DevFieldState::Find(std::int64_t id) const {
  auto it = characters_.find(id);
  return it == characters_.end() ? nullptr : &it->second;
}

nlohmann::json DevFieldState::ToJson() const {
  nlohmann::json list = nlohmann::json::array();
  // The map runs by rising id, so the order in the file does not depend on who joined first.
  for (const auto& [id, c] : characters_) list.push_back(c.ToJson());
  return {{"version", kVersion}, {"characters", std::move(list)}};
}

bool DevFieldState::Save(const std::filesystem::path& file, const FeatureCheck& check, std::string* error) const {
  const std::string text = ToJson().dump(2) + "\n";
  // What is written must read back, by the same checks as the next start's
  // (the features' parts too): a state the next start refuses is lost.
  std::string why;
  // The parsed copy is thrown away; only success counts. On failure the file on disk is not
  // touched.
  if (!Parse(text, check, &why)) {
    if (error) *error = file.string() + ": not saved, it would not read back: " + why;
    return false;
  }
  return engine::Files::WriteAtomic(file, text, error);
}

std::optional<DevFieldState> DevFieldState::Parse(std::string_view text, const FeatureCheck& check,
                                                  std::string* error) {
  nlohmann::json json;
  if (!engine::Json::Parse(text, json, error)) return std::nullopt;
  return FromJson(json, check, error);
}

std::optional<DevFieldState> DevFieldState::FromJson(const nlohmann::json& json, const FeatureCheck& check,
                                                     std::string* error) {
  try {
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    for (const auto& [key, value] : json.items()) {
      if (key != "version" && key != "characters") throw std::runtime_error("unknown member \"" + key + "\"");
    }
    // The whole number, never one cut to an int: 2^32 + 1 is not version 1.
    if (!json.contains("version") || !json.at("version").is_number_integer() ||
        !engine::Json::Integer(json.at("version"), kVersion, kVersion)) {
      // A version written as 1.0 ends here too, as is_number_integer accepts no floating-point
      // number.
      throw std::runtime_error("not a state file of version " + std::to_string(kVersion));
    }
    if (!json.contains("characters") || !json.at("characters").is_array()) {
      throw std::runtime_error("\"characters\" is not a list");
    }
    DevFieldState state;
    for (const nlohmann::json& entry : json.at("characters")) {
      DevFieldCharacter c = DevFieldCharacter::FromJson(entry);
      for (const auto& [name, part] : c.features.items()) {
        std::string why;
        // An empty check is skipped, since calling an empty std::function throws.
        if (check && !check(name, part, &why)) {
          throw std::runtime_error("character " + std::to_string(c.id) + ": feature \"" + name + "\": " + why);
        }
      }
      // The id is copied first because the character is moved in the next call, and the message
      // for a duplicate still needs it.
      const std::int64_t id = c.id;
      if (!state.characters_.emplace(id, std::move(c)).second) {
        throw std::runtime_error("character " + std::to_string(id) + " is listed twice");
      }
    }
    return state;
  } catch (const std::exception& e) {
    // Exceptions thrown while reading an entry end here as well. The state is local to the try
    // block, so a half-read one never reaches the caller.
    if (error) *error = engine::Json::Shortened(e.what());
    return std::nullopt;
  }
}

std::optional<DevFieldState> DevFieldState::Load(const std::filesystem::path& file, const FeatureCheck& check,
                                                 std::string* error) {
  const std::optional<std::string> text = engine::Files::ReadText(file, error);
  if (!text) return std::nullopt;
  // Parse knows no file name, so its reason is collected here and prefixed with the path.
  std::string why;
  std::optional<DevFieldState> state = Parse(*text, check, &why);
  if (!state && error) *error = file.string() + ": " + why;
  return state;
}

}  // namespace devfield
