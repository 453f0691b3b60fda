/*
 * Wraps one rich-text label child: setters forward to it and getters read from it, and without the
 * label a set is dropped and a read returns an empty default.
 */
#include "actor/presentation/headinfo/UIActorHeadNickname.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichTextLabel.h"

namespace {
// Text() returns a reference, so its fallback must outlive the call; a local string here would
// dangle.
const std::string kEmpty;
}

void UIActorHeadNickname::BuildTemplate(engine::SceneObject& root) {
  UIActorHeadNickname* piece = root.AddComponent<UIActorHeadNickname>();
  engine::SceneObject* label = engine::SceneObject::Create("nickname", root.transform());
  piece->_nickNameRichText = label->AddComponent<engine::RichTextLabel>();
}

void UIActorHeadNickname::SetParent(engine::Transform* parent) { transform()->SetParent(parent, false); }

void UIActorHeadNickname::SetText(const std::string& text) {
  if (engine::RichTextLabel* label = _nickNameRichText.Get()) label->SetText(text);
}

void UIActorHeadNickname::SetColor(const engine::Color& color) {
  if (engine::RichTextLabel* label = _nickNameRichText.Get()) label->SetColor(color);
}

// Switches the piece's own object, so the label child underneath is hidden and shown along with
// it.
void UIActorHeadNickname::SetActive(bool value) { sceneObject()->SetActive(value); }

const std::string& UIActorHeadNickname::Text() const {
  const engine::RichTextLabel* label = _nickNameRichText.Get();
  return label ? label->text() : kEmpty;
}

engine::Color UIActorHeadNickname::Color() const {
  const engine::RichTextLabel* label = _nickNameRichText.Get();
  return label ? label->color() : engine::Color();
}
