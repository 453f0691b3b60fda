#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

// Four shadows, one towards each diagonal, around the graphic.
class Outline : public Shadow {
 public:
  void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
