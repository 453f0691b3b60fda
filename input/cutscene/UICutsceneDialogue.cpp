#include "input/cutscene/UICutsceneDialogue.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"

UICutsceneDialogue* UICutsceneDialogue::Create(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UICutsceneDialogue");
  auto* dialogue = object->AddComponent<UICutsceneDialogue>();
  engine::SceneObject* root = UiParts::Rect(object->transform(), "Root");
  engine::SceneObject* label = UiParts::Rect(root->transform(), "Message");
  dialogue->_root = root;
  dialogue->_message = label->AddComponent<engine::Text>();
  root->SetActive(false);
  return dialogue;
}

void UICutsceneDialogue::Show(bool show) {
  engine::SceneObject* root = _root.Get();
  if (root && root->activeSelf() != show) root->SetActive(show);
}

void UICutsceneDialogue::SetText(const std::string& text) {
  if (engine::Text* label = _message.Get()) label->SetText(text);
}

bool UICutsceneDialogue::IsShown() const {
  const engine::SceneObject* root = _root.Get();
  return root && root->activeSelf();
}

const std::string& UICutsceneDialogue::Text() const {
  static const std::string kNone;
  const engine::Text* label = _message.Get();
  return label ? label->text() : kNone;
}
