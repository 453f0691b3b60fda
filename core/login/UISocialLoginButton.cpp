/*
 * Connects a button to a replaceable callback and controls its title and mark. OnClick runs
 * whatever OnClickButtonEvent holds at that moment, so the callback may be set or changed after
 * Start has bound the listener. Setters do nothing for parts that are not set.
 */
#include "core/login/UISocialLoginButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/PlatformFace.h"
#include "util/EngineEventExtensions.h"

// The listener goes on once, when the button starts; the scene sets the
// button's parts before that.
void UISocialLoginButton::Start() {
  // A button assigned beforehand is kept; otherwise the one on the same object is used, and until
  // then SetInteractable has no effect.
  if (!button) button = sceneObject()->GetComponent<engine::Button>();
  if (button) EngineEventExtensions::AddListener(button, [this] { OnClick(); }, UISoundType::ButtonClick);
}

void UISocialLoginButton::OnClick() {
  if (OnClickButtonEvent) OnClickButtonEvent();
}

void UISocialLoginButton::SetLoginedMark(bool value) {
  if (loginedMark) loginedMark->SetActive(value);
}

bool UISocialLoginButton::IsLoginedMarkShown() const { return loginedMark && loginedMark->activeSelf(); }

void UISocialLoginButton::SetTitleText(const std::string& text) {
  if (!titleText) return;
  titleText->SetText(text);
  titleText->sceneObject()->SetActive(true);
}

void UISocialLoginButton::SetActiveTitleText(bool value) {
  if (titleText) titleText->sceneObject()->SetActive(value);
}

void UISocialLoginButton::SetInteractable(bool value) {
  if (button) button->SetInteractable(value);
}
