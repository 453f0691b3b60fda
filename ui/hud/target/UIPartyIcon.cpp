/*
 * Builds a party number mark with a child label of the same size and turns a party number into the
 * label's text.
 */
#include "ui/hud/target/UIPartyIcon.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"

UIPartyIcon* UIPartyIcon::Build(const char* name, engine::Transform* parent, engine::Vector2 size) {
  engine::SceneObject* mark = UiParts::Rect(parent, name);
  engine::RectTransform::Of(mark)->SetSizeDelta(size);
  auto* icon = mark->AddComponent<UIPartyIcon>();
  engine::SceneObject* label = UiParts::Rect(mark->transform(), "label");
  engine::RectTransform::Of(label)->SetSizeDelta(size);
  icon->_label = label->AddComponent<engine::Text>();
  return icon;
}

std::string UIPartyIcon::LabelOf(int partyNum) {
  if (partyNum < 0) {
    engine::Log::Warning("UIPartyIcon", "a party number below 0 ({}) shows no number", partyNum);
    return {};
  }
  // Zero is a normal value here: no number is shown and nothing is logged, while 3 goes on to give
  // "P3".
  if (partyNum == 0) return {};
  std::string label = "P";
  label += std::to_string(partyNum);
  return label;
}

void UIPartyIcon::ShowPartyIcon(bool isShow, int partyNum) {
  sceneObject()->SetActive(isShow);
  // The text is set even when the mark is being hidden, so Label() reports the last number passed,
  // not whether the mark is visible.
  if (engine::Text* label = _label.Get()) label->SetText(LabelOf(partyNum));
}

std::string UIPartyIcon::Label() const {
  const engine::Text* label = _label.Get();
  return label ? label->text() : std::string();
}
