/*
 * Turns a buff key, an instance count and optional server values into one tooltip text and puts it
 * on the label. SetData stores the key and values, then draws; SetDescText can later be called
 * alone to redraw the same buff with another count.
 */
#include "ui/hud/target/UIBuffDetailTab.h"

#include <memory>

#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/BuffInfoVariableRow.h"
#include "ui/hud/target/ViewCloseButton.h"

// The root stays inactive until both parts are assigned, because Awake binds acCloseButton; its
// earlier active state is restored last.
void UIBuffDetailTab::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({480, 360});
  auto* tab = root.AddComponent<UIBuffDetailTab>();
  engine::SceneObject* text = UiParts::Rect(root.transform(), "BuffInfoText");
  engine::RectTransform::Of(text)->SetSizeDelta({440, 300});
  tab->BuffInfoText = text->AddComponent<engine::RichTextLabel>();
  engine::SceneObject* close = UiParts::Rect(root.transform(), "acCloseButton");
  engine::RectTransform* closeRect = engine::RectTransform::Of(close);
  closeRect->SetSizeDelta({48, 48});
  closeRect->SetAnchoredPosition({216, 156});
  close->AddComponent<engine::Image>();
  tab->acCloseButton = close->AddComponent<engine::Button>();
  root.SetActive(wasActive);
}

void UIBuffDetailTab::Awake() { ViewCloseButton::Bind(acCloseButton.Get(), *this); }

void UIBuffDetailTab::SetData(std::optional<std::vector<KVNF::Client_Buff_Info_Variable>> list, int buffKey,
                              int multiplyCount) {
  _lstBuff_info_variable = std::move(list);
  _buffKey = buffKey;
  SetDescText(multiplyCount);
}

void UIBuffDetailTab::SetDescText(int multiplyCount) {
  std::vector<BuffInfoVariable> values;
  // No list and an empty list stay distinct: without a list the text lookup gets a null pointer,
  // with an empty one it gets a pointer to no values.
  if (_lstBuff_info_variable)
    for (const auto& entry : *_lstBuff_info_variable)
      values.push_back(std::make_shared<BuffInfoVariableRow>(entry.variable_info()));
  const std::string text =
      GameStringData::GetBuffTooltipText(_buffKey, _lstBuff_info_variable ? &values : nullptr, multiplyCount);
  if (engine::RichTextLabel* label = BuffInfoText.Get()) label->SetText(text);
}
