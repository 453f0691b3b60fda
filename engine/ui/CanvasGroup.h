#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class SceneObject;

// Alpha, interaction and hit-testing for a subtree. Groups combine up the
// hierarchy: alphas multiply, interactable and blocksRaycasts must hold in
// every group, up to and including the first group that ignores its parent
// groups. Disabled or inactive groups count for nothing.
class CanvasGroup : public UIBehaviour {
 public:
  float alpha() const { return alpha_; }
  // Clamped to 0..1.
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value);
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value);

  // What the groups at and above `obj` give.
  static float EffectiveAlpha(const SceneObject* obj);
  static bool AllowsInteraction(const SceneObject* obj);
  static bool AllowsRaycasts(const SceneObject* obj);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  void Changed();

  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
