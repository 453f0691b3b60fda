#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class Sprite;
class Template;
}

// The sprites a bundle's template gives the images its builder made: its
// parameter "sprites", lines "path: address" separated by ';' or new lines
// (the path below the clone's root, "." for the root; the address as the
// asset loader takes it, "UI/Hud/slot.png"). Applied to each new clone.
class TemplateSprites {
 public:
  static constexpr const char* kParam = "sprites";
  using Loader = std::function<engine::Sprite*(std::string_view address)>;

  // Each named image gets the sprite `load` finds; a line that does not
  // read, names no image or finds no sprite is logged and skipped.
  static void Apply(const engine::Template& from, engine::SceneObject& clone, const Loader& load);
};
