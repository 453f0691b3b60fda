#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Button;
class Template;
class TextBase;
}  // namespace engine

// The hint a screen carries below a registered element for the simple-guide
// tutorial: a root shown while the hint is on, effects made from templates
// under it, a bubble, objects whose activity hides the hint, and a button
// that ends the step.
class TutorialRegisterSimpleGuide : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> _root;
  std::vector<std::shared_ptr<const engine::Template>> _cachedObjects;
  std::vector<engine::Ref<engine::SceneObject>> _compareHideTargetObjects;
  engine::Ref<engine::TextBase> _bubbleMsgText;
  engine::Ref<engine::Button> _onStopButtonClickEvent;
  bool _isShow = false;

  // The player did the step (the stop button was pressed).
  bool IsCanNextStep = false;
  bool IsLoaded() const { return !_loadEffects.empty(); }

  // With a key the bubble shows its text, without one it hides; then, with
  // cached templates, the hint shows and makes its effects.
  void Load(const std::string& bubbleMsgStringKey);
  void CheckUpdateActiveCompareObject();
  void Clear();
  void Show(bool value);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnStopButtonClick() { IsCanNextStep = true; }

  std::vector<engine::Ref<engine::SceneObject>> _loadEffects;
  engine::EventToken _stopClickToken;
  bool _listening = false;
};
