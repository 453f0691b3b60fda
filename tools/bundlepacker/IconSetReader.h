#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "tools/bundlepacker/BundlePacker.h"

// Reads the generated sprites of a bundle in a pack description: its
// "icons" array of icon kinds, each a shape, a colour, a size and the
// sprites' paths with their labels:
//   "icons": [{"shape": "circle", "color": "#3060c0", "size": [64, 64], "label": "S",
//              "paths": {"UI/Skill/icon_skill_slash.png": "Sl", "UI/Skill/other.png": ""}}]
// An empty label takes the kind's. Each path becomes a sprite asset of the
// bundle (IconSprite), drawn while the pack is read.
class IconSetReader {
 public:
  // False (and `error`) for a malformed kind; `icons` may be absent (null).
  static bool Read(const nlohmann::json& icons, BundlePacker::BundleContent& into, std::string* error);
};
