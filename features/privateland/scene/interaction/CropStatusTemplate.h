#pragma once

#include <string_view>

#include "engine/assets/TemplateParams.h"

namespace engine {
class SceneObject;
}

// The template builder "HousingCropStatus" of the crop status markers
// ("Characters/HousingStructure/Gather/..."): a small marker model with a
// mesh renderer; with the parameter "fill" set to 1 it also carries the
// growth gauge, a child "fill" with its own mesh renderer whose
// "_fillamount" the crop's marker sets.
class CropStatusTemplate {
 public:
  static constexpr std::string_view kBuilder = "HousingCropStatus";
  static void Register();
  static void Build(engine::SceneObject& root, const engine::TemplateParams& params);
};
