#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One row of the skill tree: a left and a right place for an item, the
// required level, and the connector line to the next row. A row is empty
// (a gap) until an item takes it.
class UISkillSetTreeViewColumn : public engine::Behaviour {
 public:
  static constexpr int kEmpty = -1, kLeft = 0, kRight = 1;

  engine::Ref<engine::Transform> leftRowTransform;
  engine::Ref<engine::Transform> rightRowTransform;
  engine::Ref<engine::SceneObject> empty;
  engine::Ref<engine::SceneObject> noEmpty;
  engine::Ref<engine::SceneObject> nextLine;
  engine::Ref<engine::SceneObject> levelOn;
  engine::Ref<engine::SceneObject> leveOff;
  std::vector<engine::Ref<engine::RichTextLabel>> levelTexts;
  int Direction = kEmpty;

  static UISkillSetTreeViewColumn* Build(engine::Transform* parent, const std::string& name);

  void SetData(const std::string& value, int direction, bool isOn, bool isOnNextColumn);
  void ShowNextLine();
  void Reset();
  bool IsEnable() const;
  engine::Transform* RowTransform(int direction) const;
};
