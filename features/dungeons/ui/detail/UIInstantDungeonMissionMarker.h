#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

// A marker of the dungeon window's mission reward track, in three states:
// not cleared (0), cleared and claimable (1), taken (2). A clear box shows
// only its current state and carries the info and take buttons; a reward
// point on the gauge keeps the objects of earlier states until Init.
class UIInstantDungeonMissionMarker : public engine::Behaviour {
 public:
  static constexpr int kStates = 3;
  enum class Kind { ClearBox, RewardPoint };

  static UIInstantDungeonMissionMarker* Build(engine::Transform* parent, const char* name, engine::Vector2 position,
                                              Kind kind);

  std::array<engine::Ref<engine::SceneObject>, kStates> _conditions;
  engine::Ref<engine::Button> _infoButton, _takeButton;
  Kind kind = Kind::ClearBox;
  int stateIndex = 0;

  void Init();
  void SetNonclear() { SetState(0); }
  void SetClear() { SetState(1); }
  void SetTaken() { SetState(2); }

 private:
  void SetState(int index);
};
