#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// A cell of the dungeon detail's mission and monster lists: a text, a score
// and the mark of a cleared mission.
class DungeonDetailCell : public engine::Behaviour {
 public:
  static engine::SceneObject* BuildMission(engine::Transform* parent);
  static engine::SceneObject* BuildMonster(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> _text, _score;
  engine::Ref<engine::SceneObject> _clearMark;

  void SetData(const std::string& text, const std::string& score, bool clear);
  std::string Text() const;
};
