/*
 * Builds a small message panel in code and animates it when it is enabled. Create assembles it
 * inactive, ShowMessage activates it, and the activation leads to OnEnable, which starts the fade
 * and the scale tween. Calling ShowMessage on a panel that is already active changes the text
 * without playing them again.
 */
#include "core/login/UIConnectMessage.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/tween/TweenerScale.h"

UIConnectMessage* UIConnectMessage::Create(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIConnectMessage", {640, 120});
  // Made inactive before the panel component is added, so OnEnable first runs when the group,
  // label and tween are already set.
  root->SetActive(false);
  engine::SceneObject* text = UiParts::Rect(root->transform(), "Label", {620, 100});
  UIConnectMessage* panel = root->AddComponent<UIConnectMessage>();
  panel->canvasGroup = root->AddComponent<engine::CanvasGroup>();
  panel->label = text->AddComponent<engine::Text>();
  TweenerScale* scale = root->AddComponent<TweenerScale>();
  scale->isAutoPlay_ = false;
  scale->duration_ = kFadeSeconds;
  scale->repeat_ = 1;
  scale->from_ = {0.8f, 0.8f, 1.0f};
  panel->scaleTween = scale;
  return panel;
}

void UIConnectMessage::ShowMessage(const std::string& text) {
  sceneObject()->SetActive(true);
  if (engine::Text* shown = label.Get()) shown->SetText(text);
}

void UIConnectMessage::OnEnable() {
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    // With no room for another tween the panel goes straight to full alpha, so the message can
    // still be read.
    if (engine::Tween::IsAtCapacity()) {
      group->SetAlpha(1.0f);
    } else {
      // The callback runs in later frames, when the group may be gone, so it holds a reference it
      // can test and not a bare pointer.
      engine::Ref<engine::CanvasGroup> ref(group);
      engine::Tween::Value(group->sceneObject(), group->alpha(), 1.0f, kFadeSeconds, [ref](float alpha) {
        if (ref) ref->SetAlpha(alpha);
      });
    }
  }
  if (TweenerScale* scale = scaleTween.Get()) scale->OnStart(nullptr, nullptr);
}

void UIConnectMessage::OnDisable() {
  if (engine::CanvasGroup* group = canvasGroup.Get()) engine::Tween::Cancel(group->sceneObject());
}
