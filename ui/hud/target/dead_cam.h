#pragma once

#include <string_view>

#include "engine/assets/TemplateParams.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class TextBase;
}  // namespace engine

// The death cut-scene's title: the localised "ingameUI_dead" whenever the
// cut-scene's object is enabled.
class dead_cam : public engine::Behaviour {
 public:
  static constexpr const char* kTitleKey = "ingameUI_dead";
  // The builder the death cut-scene's template ("Events/dead2camp/dead_cam")
  // names: a cut scene as any other, with its title over the picture.
  static constexpr std::string_view kBuilder = "DeathCutScene";

  engine::Ref<engine::TextBase> _textTitle;

  static void Register();
  static void Build(engine::SceneObject& root, const engine::TemplateParams& params);

 protected:
  void OnEnable() override;
};
