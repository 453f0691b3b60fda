#pragma once

#include <string_view>

namespace engine {
class Renderer;
}  // namespace engine

// Writes a plate's fills into one renderer's own property overrides, kept
// with whatever else they hold, so that no shared material changes.
class RendererOverrides {
 public:
  static void SetFloat(engine::Renderer& renderer, std::string_view property, float value);
};
