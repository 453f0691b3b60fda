#include "settings/options/UISkipCutsceneOption.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/ExtensionRichTextLabel.h"

void UISkipCutsceneOption::Awake() {
  if (engine::Toggle* toggle = _toggleCheckbox.Get()) {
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
  if (value != StoredSkip()) StoreSkip(value);
}

void UISkipCutsceneOption::BuildParts(engine::SceneObject& root) {
  engine::SceneObject* box = engine::SceneObject::CreateWith<engine::RectTransform>("_toggleCheckbox", root.transform());
  engine::RectTransform::Of(box)->SetSizeDelta({60, 60});
  engine::RectTransform::Of(box)->SetAnchoredPosition({-120, 0});
  box->AddComponent<engine::Image>();
  auto* toggle = box->AddComponent<engine::Toggle>();
  engine::SceneObject* mark = engine::SceneObject::CreateWith<engine::RectTransform>("_imageCheckmark", box->transform());
  auto* image = mark->AddComponent<engine::Image>();
  toggle->SetGraphic(image);
  engine::SceneObject* title = engine::SceneObject::CreateWith<engine::RectTransform>("_richTextLabelTitle", root.transform());
  engine::RectTransform::Of(title)->SetSizeDelta({180, 60});
  engine::RectTransform::Of(title)->SetAnchoredPosition({20, 0});
  _toggleCheckbox = engine::Ref<engine::Toggle>(toggle);
  _imageCheckmark = engine::Ref<engine::Image>(image);
  _richTextLabelTitle = engine::Ref<engine::RichTextLabel>(title->AddComponent<engine::RichTextLabel>());
}
