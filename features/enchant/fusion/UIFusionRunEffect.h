#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/enchant/fusion/FusionRunDirecting.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class Transform;
}  // namespace engine

// The run directing of a fusion screen: rows of start effects (one per
// source grade), the end effects (one per result grade) and the fail
// effect, with a skip button shown while it plays. The start animators are
// played again from their start with each run, and the result effect is
// moved to the end anchor before its particles play. The costume and the
// servant screens derive their own directing from it.
class UIFusionRunEffect : public engine::Behaviour {
 public:
  // The template's parts: `rows` start rows of `grades` effects each, and
  // `grades` end effects.
  static void BuildParts(UIFusionRunEffect& effect, int rows, int grades);

  engine::Ref<engine::Button> _fusionSkipBtn;
  std::vector<std::vector<engine::Ref<engine::SceneObject>>> _startEffectRows;
  std::vector<engine::Ref<engine::SceneObject>> _fusionEndEffects;
  engine::Ref<engine::SceneObject> _fusionFailEffects;
  std::vector<engine::Ref<engine::Animator>> _fusionStartAnimators;
  engine::Ref<engine::Transform> _fusionEndEffectParent;

  // The skip button's press.
  void Stop();
  bool IsPlaying() const { return _directing.IsPlaying(); }
  bool IsSkipAble() const { return _directing.IsSkipAble(); }
  int StartEffectIndex() const { return _startEffectIndex; }
  int EndEffectIndex() const { return _endEffectIndex; }

 protected:
  // Plays: the start effect of `startIndex` in the first `rows` rows for
  // `startSeconds`, then the end effect of `endIndex` (or the fail effect).
  void PlayDirecting(int startIndex, int endIndex, int rows, bool success, float startSeconds,
                     std::function<void()> finish);
  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Reset();
  void ShowResult();
  void SetShownRows(int rows, int index);
  void RestartStartAnimators();

  FusionRunDirecting _directing;
  int _startEffectIndex = 0;
  int _endEffectIndex = 0;
  bool _isSuccess = false;
};
