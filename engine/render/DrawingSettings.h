#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Material;

enum class SortingCriteria : int { None = 0, CommonOpaque = 59, CommonTransparent = 23 };

// How a draw renders what it takes: the shader passes it draws, the sort,
// and an override material drawn in place of the renderers' own.
struct DrawingSettings {
  std::vector<std::string> shaderPassNames;
  SortingCriteria sortingCriteria = SortingCriteria::CommonOpaque;
  std::shared_ptr<Material> overrideMaterial;
  int overrideMaterialPassIndex = 0;
};

}  // namespace engine
