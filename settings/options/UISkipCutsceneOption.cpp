/*
 * Builds the check box and keeps it in step with a skip that the subclass reads and writes: waking
 * copies the stored value into the toggle, and later changes of the toggle flow back through
 * StoreSkip.
 */
#include "settings/options/UISkipCutsceneOption.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UiParts.h"

void UISkipCutsceneOption::Awake() {
  if (engine::Toggle* toggle = _toggleCheckbox.Get()) {
    // Set without notifying and before the listener is added, so that showing the stored value
    // does not count as a change.
    toggle->SetIsOnWithoutNotify(StoredSkip());
    auto self = engine::Ref<UISkipCutsceneOption>(this);
    toggle->onValueChanged.Add([self](bool value) {
      if (UISkipCutsceneOption* option = self.Get()) option->OnToggleCheckboxValueChanged(value);
    });
  }
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelTitle.Get(), "comn_cutsceneSkipCheck");
}

void UISkipCutsceneOption::SetToggleCheckbox(bool isOn) {
  if (engine::Toggle* toggle = _toggleCheckbox.Get()) toggle->SetIsOn(isOn);
}

void UISkipCutsceneOption::OnToggleCheckboxValueChanged(bool value) {
  // A value equal to the stored one is dropped, so confirming the default leaves the store without
  // a key.
  if (value != StoredSkip()) StoreSkip(value);
}

void UISkipCutsceneOption::BuildParts(engine::SceneObject& root) {
  engine::SceneObject* box = UiParts::Image(root.transform(), "_toggleCheckbox", {60, 60}, {-120, 0})->sceneObject();
  auto* toggle = box->AddComponent<engine::Toggle>();
  engine::Image* image = UiParts::Image(box->transform(), "_imageCheckmark");
  toggle->SetGraphic(image);
  _toggleCheckbox = engine::Ref<engine::Toggle>(toggle);
  _imageCheckmark = engine::Ref<engine::Image>(image);
  _richTextLabelTitle =
      engine::Ref<engine::RichTextLabel>(UiParts::RichLabel(root.transform(), "_richTextLabelTitle", {180, 60}, {20, 0}));
}
