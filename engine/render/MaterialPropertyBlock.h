#pragma once

#include "engine/render/ShaderProperties.h"

namespace engine {

// Values that override a renderer's materials for that renderer alone.
// Read-modify-write keeps other writers' values: GetPropertyBlock copies
// the renderer's block out, SetPropertyBlock copies it back.
class MaterialPropertyBlock : public ShaderProperties {
 public:
  bool isEmpty() const { return empty(); }
};

}  // namespace engine
