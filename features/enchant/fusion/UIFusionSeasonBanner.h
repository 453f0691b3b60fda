#pragma once

#include "engine/assets/TemplateParams.h"

namespace engine {
class SceneObject;
}

// The costume fusion tab's season banner (the template its fusion tab row
// names): the season's title and a costume information button that opens
// the season's costume set on the player's character. The template's
// params give the title's string key ("title"; no title without one) and
// the set ("costumeGroupKey"; 0 when missing or no number).
class UIFusionSeasonBanner {
 public:
  static constexpr const char* kBuilder = "UIFusionSeasonBanner";
  static constexpr const char* kCostumeButton = "CostumeInformation";

  static void BuildTemplate(engine::SceneObject& root, const engine::TemplateParams& params);
};
