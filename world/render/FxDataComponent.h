#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

// The dissolve look's settings carried by an effect template.
class FxDataComponent : public engine::Behaviour {
 public:
  std::string strDissolveMaterial = "Shader/FX/MirelWorld_DeadDissolve.mat";
  std::string strDissolveFx = "FX/common00/common_deaddissolve/eff_dissolve.template";
  engine::Color _DissolveEdgeColor{0, 1, 1, 1};
  engine::Color _DissolveFxStartColor{1, 0, 1, 1};
};
