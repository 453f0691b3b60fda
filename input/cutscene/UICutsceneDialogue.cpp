/*
 * Builds a message box along the bottom of the screen and lets its owner switch it and change its
 * text. Create stores the two references that the other methods work through. Each of those
 * methods checks its reference for null, so a box without its objects ignores changes and reports
 * itself as hidden with no text.
 */
#include "input/cutscene/UICutsceneDialogue.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"

namespace {

constexpr float kSideMargin = 80.0f;
constexpr float kBottomMargin = 40.0f;
constexpr float kBoxHeight = 180.0f;
constexpr float kTextPadding = 24.0f;

}  // namespace

UICutsceneDialogue* UICutsceneDialogue::Create(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UICutsceneDialogue");
  engine::RectTransform::Of(object)->SetStretch();
  auto* dialogue = object->AddComponent<UICutsceneDialogue>();
  // The box runs along the bottom of the screen; the message fills it
  // inside a margin.
  engine::SceneObject* root = UiParts::Rect(object->transform(), "Root");
  engine::RectTransform* box = engine::RectTransform::Of(root);
  box->SetAnchorMin({0.0f, 0.0f});
  box->SetAnchorMax({1.0f, 0.0f});
  box->SetPivot({0.5f, 0.0f});
  // Both anchors lie on the bottom edge, so these offsets count from it: the box reaches from 40
  // to 220 above the edge and stays 80 clear of each side.
  box->SetOffsetMin({kSideMargin, kBottomMargin});
  box->SetOffsetMax({-kSideMargin, kBottomMargin + kBoxHeight});
  engine::SceneObject* label = UiParts::Rect(root->transform(), "Message");
  engine::RectTransform* text = engine::RectTransform::Of(label);
  text->SetStretch();
  text->SetOffsetMin({kTextPadding, kTextPadding});
  text->SetOffsetMax({-kTextPadding, -kTextPadding});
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
  // The fallback is static because the method returns a reference, which must outlive the call.
  static const std::string kNone;
  const engine::Text* label = _message.Get();
  return label ? label->text() : kNone;
}
