#pragma once

#include <string_view>

#include "engine/assets/TemplateParams.h"
#include "features/minigames/cabinet/GamePackSource.h"

namespace engine {
class SceneObject;
}

// Builds a cabinet as the world places it (templates of the builder
// "GameCabinet"): its trigger volume, its body, its monitor facing -z with
// the touch relay, its focus camera in front of the monitor and its virtual
// pad (stick, A, B and Escape). Parameters: "packId" and "cabinetId".
class GameCabinetTemplate {
 public:
  static constexpr std::string_view kBuilder = "GameCabinet";

  static void Build(engine::SceneObject& root, const engine::TemplateParams& params, GamePackLoader loader);
};
