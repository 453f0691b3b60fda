#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class TextBase;
}

// The death cut-scene's title: the localised "ingameUI_dead" whenever the
// cut-scene's object is enabled.
class dead_cam : public engine::Behaviour {
 public:
  static constexpr const char* kTitleKey = "ingameUI_dead";

  engine::Ref<engine::TextBase> _textTitle;

 protected:
  void OnEnable() override;
};
