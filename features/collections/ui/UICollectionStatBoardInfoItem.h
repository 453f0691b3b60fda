#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One stat row of the stat board: the stat's name and its gained value,
// or its gained value against its greatest.
class UICollectionStatBoardInfoItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> _textTitle, _textValue;

  void SetStat(const std::string& nameKey, const std::string& value, const std::optional<std::string>& maxValue);
};
