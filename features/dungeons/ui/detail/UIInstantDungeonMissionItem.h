#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One challenge line of the dungeon's mission display: the challenge text
// and its point value, in three looks: not cleared (0), cleared (1) and
// newly completed in this run (2). Each look carries its own text and point
// labels, all written together. Used as a list cell.
class UIInstantDungeonMissionItem : public engine::Behaviour {
 public:
  static constexpr int kStates = 3;
  static constexpr float kWidth = 560.0f;
  static constexpr float kHeight = 32.0f;

  // The cell under `parent`, with its three looks.
  static engine::SceneObject* Build(engine::Transform* parent);

  std::array<engine::Ref<engine::SceneObject>, kStates> _missionStates;
  std::array<engine::Ref<engine::RichTextLabel>, kStates> _textMission, _scoreMission;

  // Writes the text and the points into every look and shows the cleared
  // or the not cleared one.
  void SetData(const std::string& textMission, const std::string& scoreMission, bool isClear);
  // Shows only the newly completed look.
  void UpdateNewCompleteMission();
  // The look shown, -1 for none.
  int ShownState() const;
};
