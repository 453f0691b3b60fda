#pragma once

#include <string_view>

#include "engine/assets/TemplateParams.h"

namespace engine {
class SceneObject;
}

// The template builder "HousingSeatStructure" of housing models with
// interaction seats: the housing model the builder "HousingStructure" makes
// from the same parameters and one seat per entry of the parameter "seats"
// (a tap meets the object's using box, which its view gives it):
//
//   "seats": "x y z yaw emotion seconds attach sx sy sz; ..."
//
// a seat at (x, y, z) turned by yaw degrees, playing emotion `emotion`,
// gliding the actor on over `seconds` (0 at once), attach 1 to take the
// actor onto it (0: it plays where it stands), with one start point at
// (sx, sy, sz) from the seat. A seat that does not read is left out.
class HousingSeatModelTemplate {
 public:
  static constexpr std::string_view kBuilder = "HousingSeatStructure";
  static constexpr std::string_view kModelBuilder = "HousingStructure";
  static void Register();
  static void Build(engine::SceneObject& root, const engine::TemplateParams& params);
};
