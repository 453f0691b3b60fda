#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Sprite;
class Template;
}

// The sprites a bundle's template gives the images its builder made: its
// parameter "sprites", lines "path: address" separated by ';' or new lines
// (the path below the clone's root, "." for the root; the address as the
// asset loader takes it, "UI/Hud/slot.png"). Found once, when the template is
// loaded, and kept on the template, which dresses every tree made from it.
class TemplateSprites {
 public:
  static constexpr const char* kParam = "sprites";
  using Loader = std::function<engine::Sprite*(std::string_view address)>;

  // Gives the template the sprites `load` finds, unless it has them already;
  // a line that does not read or finds no sprite is logged and skipped.
  static void Resolve(engine::Template& into, const Loader& load);
};
