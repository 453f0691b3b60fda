#pragma once

#include "engine/assets/TemplateParams.h"

namespace engine {
class SceneObject;
}

namespace PrivateLand {
class ObjectView;
}

namespace PrivateLand::Interaction {

// The filled tile grid that marks where the housing tutorial wants the
// selected object ("Templates/TileGridRendere_fill.template", builder
// "HousingTileGridFill": a one-unit square in the x-z plane). Shown under
// the object standing on the target, it is then hung under the edited
// object so that it stays on the target tile while the object moves back.
class TutorialTargetGrid {
 public:
  static constexpr const char* kTemplate = "Templates/TileGridRendere_fill.template";
  static constexpr const char* kBuilder = "HousingTileGridFill";

  // The grid at the bottom centre of the object's using box, facing up,
  // as large as the object's footprint; none without the template.
  static engine::SceneObject* Show(ObjectView& selected);
  static void Register();
  static void Build(engine::SceneObject& root, const engine::TemplateParams& params);
};

}  // namespace PrivateLand::Interaction
