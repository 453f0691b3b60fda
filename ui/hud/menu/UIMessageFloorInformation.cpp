/*
 * Builds the floor banner and ties its life to one scale tween: Awake links the tween's finish
 * event to Close, and OnOpen restarts the tween, so each opening runs the full time again.
 */
#include "ui/hud/menu/UIMessageFloorInformation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIMessageTweens.h"
#include "ui/framework/tween/TweenerScale.h"

namespace UI::Message {

void UIMessageFloorInformation::BuildTemplate(engine::SceneObject& root) {
  // The former active state is put back only after the fields are set, since Awake reads
  // _tweenScale and must find it filled.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIMessageFloorInformation>();
  // The tween's length is the banner's show time.
  view->_tweenScale = UIMessageTweens::AddScale(root, {1.0f, 1.0f, 1.0f}, 3.0f);
  view->_richTextLabelFloor =
      UiParts::RichLabel(root.transform(), "Floor");
  view->_richTextLabelName =
      UiParts::RichLabel(root.transform(), "Name");
  root.SetActive(wasActive);
}

void UIMessageFloorInformation::Awake() {
  // With no tween there is no finish event, and nothing in this class closes the banner.
  if (TweenerScale* tween = _tweenScale.Get())
    tween->finishEvent_.Add([self = engine::Ref<UIMessageFloorInformation>(this)] {
      if (self) self->Close();
    });
}

void UIMessageFloorInformation::OnOpen() { UIMessageTweens::Restart(_tweenScale.Get()); }

UIMessageFloorInformation* UIMessageFloorInformation::Set(const std::string& floor, const std::string& name) {
  if (engine::RichTextLabel* label = _richTextLabelFloor.Get()) label->SetText(floor);
  if (engine::RichTextLabel* label = _richTextLabelName.Get()) label->SetText(name);
  return this;
}

}  // namespace UI::Message
