#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace devfield {

// What the world keeps of one character across its sessions (and, with a
// state file, across runs): where it stands, its hit points, and each
// feature's own part by the feature's name (the skill book's levels, the
// stored options...). In the file it is one JSON object:
//
//   {"id": 1001, "capsule": "cap1", "pos": [5, 0, 5, 90], "hp": 80,
//    "hpMax": 100, "level": 8, "features": {"skills": {...}}}
//
// where "capsule" and "pos" are absent while the character has never stood
// in the field, and a file without "level" keeps the character at level 1.
class DevFieldCharacter {
 public:
  static constexpr int kMaxLevel = 9999;
  std::int64_t id = 0;
  std::string capsule;  // where it last stood; empty: not yet
  float pos[3] = {0, 0, 0};
  float degree = 0;
  std::int64_t hp = 0;
  std::int64_t hpMax = 0;
  int level = 1;
  nlohmann::json features = nlohmann::json::object();

  bool Placed() const { return !capsule.empty(); }
  // The feature's part, an empty object until the feature writes one.
  nlohmann::json& Feature(const std::string& name);

  nlohmann::json ToJson() const;
  // Strictly: a missing or mistyped member, or one it does not know,
  // throws with what is wrong.
  static DevFieldCharacter FromJson(const nlohmann::json& json);
};

}  // namespace devfield
