#pragma once

#include <span>
#include <string_view>

// The client's named layers, the project settings that every scene relies
// on: the characters near and far from the camera, the walkable ground, the
// enemy target's outline, the world's sprite buttons, the sound areas and
// the model view's private layer. The root scene names them before the main
// scene reads them; the engine's built-in layers stay as they are.
class ProjectLayers {
 public:
  struct Entry {
    int layer;
    std::string_view name;
  };

  // The table, by layer number.
  static std::span<const Entry> Table();
  // Gives every layer of the table its name; false (with an error) when a
  // number is out of range or already carries another name.
  static bool Define();
};
