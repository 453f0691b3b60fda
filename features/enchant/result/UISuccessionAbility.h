#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

// One option row of a succession result: the stat's title and value, and
// the mark and glow of the option that was carried over.
class UISuccessionAbility : public engine::Behaviour {
 public:
  static UISuccessionAbility* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::RichTextLabel> titleText;
  engine::Ref<engine::RichTextLabel> curText;
  engine::Ref<engine::SceneObject> newMark;
  engine::Ref<engine::SceneObject> newEffect;

  void SetTexts(const std::string& title, const std::string& value);
  void SetNew(bool isNew);
  void SetShown(bool shown);
};
