#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/hud/target/LevelUpStatInfo.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One line of the level-up stat view: the stat's name, its new value and
// "+" the gain.
class UILevelUpStatInfo : public engine::Behaviour {
 public:
  // A line object under `parent` with its three labels.
  static UILevelUpStatInfo* Build(engine::Transform* parent);

  void SetData(const LevelUpStatInfo& info);

  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _valueText;
  engine::Ref<engine::Text> _increaseText;
};
