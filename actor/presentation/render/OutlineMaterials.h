#pragma once

#include <memory>

namespace engine {
class Material;
}

// The four materials of the outline passes, made from their shaders by
// name when missing.
struct OutlineMaterials {
  static constexpr const char* UNLIT_SHADER = "Outline/Flat Unlit";
  static constexpr const char* INFLATE_SHADER = "Outline/Inflate";
  static constexpr const char* OUTLINE_SHADER = "Outline/Outline";
  static constexpr const char* MERGE_SHADER = "Outline/Merge";

  std::shared_ptr<engine::Material> UnlitMaterial;
  std::shared_ptr<engine::Material> InflateMaterial;
  std::shared_ptr<engine::Material> OutlineMaterial;
  std::shared_ptr<engine::Material> MergeMaterial;

  void CreateMissing();
  void DestroyAll();
};
