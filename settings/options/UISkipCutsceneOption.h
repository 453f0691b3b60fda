#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class Toggle;
}  // namespace engine

// A check box on a reward screen that shows and changes one cut-scene skip
// of the settings store; the kinds differ only in the skip they follow.
class UISkipCutsceneOption : public engine::Behaviour {
 public:
  void SetToggleCheckbox(bool isOn);
  void OnToggleCheckboxValueChanged(bool value);

  // The box's parts on `root`: toggle, check mark and title.
  template <class T>
  static T* Build(engine::SceneObject& root) {
    // Built asleep, so that the box wakes with its parts set.
    const bool wasActive = root.activeSelf();
    root.SetActive(false);
    auto* option = root.template AddComponent<T>();
    option->BuildParts(root);
    root.SetActive(wasActive);
    return option;
  }

  engine::Ref<engine::Toggle> _toggleCheckbox;
  engine::Ref<engine::Image> _imageCheckmark;
  engine::Ref<engine::RichTextLabel> _richTextLabelTitle;

 protected:
  // The stored skip (false without a settings store) and its setter.
  virtual bool StoredSkip() const = 0;
  virtual void StoreSkip(bool value) = 0;

 private:
  void Awake() override;
  void BuildParts(engine::SceneObject& root);
};
