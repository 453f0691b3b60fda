/*
 * Switches a hint root on and off, fills it with effects and tracks the button that ends the step.
 * Load makes the effects and resets IsCanNextStep, a button press sets it, and Clear destroys the
 * effects and hides the root. Being loaded means having effects, so the compare check and Clear do
 * nothing until a Load has made some.
 */
#include "features/tutorials/targets/TutorialRegisterSimpleGuide.h"

#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBase.h"
#include "services/StringsFace.h"

void TutorialRegisterSimpleGuide::Awake() {
  // A hint already marked as shown before Awake stays on.
  if (!_isShow) Show(false);
}

void TutorialRegisterSimpleGuide::OnDestroy() {
  // The handler captures this object, so it has to leave the button before the object goes.
  if (_listening) {
    if (engine::Button* button = _onStopButtonClickEvent.Get()) button->onClick.Remove(_stopClickToken);
    _listening = false;
  }
}

void TutorialRegisterSimpleGuide::Load(const std::string& bubbleMsgStringKey) {
  engine::TextBase* label = _bubbleMsgText.Get();
  engine::Transform* bubbleParent = label ? label->transform()->parent() : nullptr;
  engine::SceneObject* bubble = bubbleParent ? bubbleParent->sceneObject() : nullptr;
  if (!bubbleMsgStringKey.empty()) {
    if (label) label->SetText(StringsFace::Text(bubbleMsgStringKey));
    if (bubble) bubble->SetActive(true);
  } else if (bubble) {
    bubble->SetActive(false);
  }
  // Without templates the bubble is updated, but the root and the step flag stay as they are.
  if (_cachedObjects.empty()) return;
  Show(true);
  engine::SceneObject* root = _root.Get();
  for (const auto& cached : _cachedObjects) {
    if (!cached) continue;
    if (engine::SceneObject* made = cached->Instantiate(root ? root->transform() : transform())) _loadEffects.emplace_back(made);
  }
  IsCanNextStep = false;
}

void TutorialRegisterSimpleGuide::CheckUpdateActiveCompareObject() {
  if (!IsLoaded()) return;
  for (const auto& object : _compareHideTargetObjects) {
    // One active object is enough to hide the hint. activeSelf reads the object's own flag, so an
    // inactive parent doesn't count.
    if (object.Get() && object->activeSelf()) {
      Show(false);
      return;
    }
  }
  Show(true);
}

void TutorialRegisterSimpleGuide::Clear() {
  if (!IsLoaded()) return;
  for (const auto& effect : _loadEffects) {
    if (engine::SceneObject* object = effect.Get()) engine::Object::Destroy(object);
  }
  Show(false);
  _loadEffects.clear();
  IsCanNextStep = false;
}

void TutorialRegisterSimpleGuide::Show(bool value) {
  _isShow = value;
  engine::SceneObject* root = _root.Get();
  // The wish is already recorded in _isShow, even without a root. The button subscription below
  // follows a real change of the root's state, and _listening keeps it to one handler at a time.
  if (!root || root->activeSelf() == value) return;
  root->SetActive(value);
  engine::Button* button = _onStopButtonClickEvent.Get();
  if (!button) return;
  if (value && !_listening) {
    _stopClickToken = button->onClick.Add([this] { OnStopButtonClick(); });
    _listening = true;
  } else if (!value && _listening) {
    button->onClick.Remove(_stopClickToken);
    _listening = false;
  }
}
