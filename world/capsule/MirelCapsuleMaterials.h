#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "util/Default.h"
#include "world/capsule/CapsuleEnums.h"

namespace engine {
class Shader;
}  // namespace engine

// The shader families whose map-piece materials change with the graphics
// level (the ground's auto-blend and the cartoon water), each with one
// shader per level band. Filled on first use, each shader loaded by
// address. Main thread only.
class MirelCapsuleMaterials : public Default<MirelCapsuleMaterials> {
 public:
  struct ChangeShaderData {
    // The legacy string hash of the family name.
    std::int32_t hashKey = 0;
    engine::Shader* ultra_shader = nullptr;
    engine::Shader* high_shader = nullptr;
    engine::Shader* medium_shader = nullptr;
    engine::Shader* low_shader = nullptr;
  };

  // The family's shader for the level: ultra above HIGH, high at HIGH,
  // medium at MIDDLE, low below. None (logged with `debugNameStr`, the
  // material's present shader name) for a family not listed.
  engine::Shader* GetShader(std::int32_t hashKey, GraphicsLevel graphicsLv, std::string_view debugNameStr);

 private:
  void Fill();

  std::vector<ChangeShaderData> _changeShaders;
};
