/*
 * Builds a condition row that holds the same text twice, once in an unmet look and once in a met
 * look, and shows one of them at a time. Build creates both looks and their labels; SetData relies
 * on them and can then be called again for another condition.
 */
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfoConditionItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"

UIInstantMazeInfoCombatSummonInfoConditionItem* UIInstantMazeInfoCombatSummonInfoConditionItem::Build(
    engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, "conditionItem", {420, 34}, {0, 0});
  auto* item = row->AddComponent<UIInstantMazeInfoCombatSummonInfoConditionItem>();
  item->_inactiveObject = UiParts::Rect(row->transform(), "inactive", {420, 30}, {0, 0});
  item->_activeObject = UiParts::Rect(row->transform(), "active", {420, 30}, {0, 0});
  // Both labels go into one list, so SetData writes the text without asking which look is visible.
  item->_conditionLabels.push_back(
      UiParts::RichLabel(item->_inactiveObject->transform(), "label", {400, 30}, {0, 0}, 18));
  item->_conditionLabels.push_back(
      UiParts::RichLabel(item->_activeObject->transform(), "label", {400, 30}, {0, 0}, 18));
  return item;
}

void UIInstantMazeInfoCombatSummonInfoConditionItem::SetData(const GameInstantSummonConditionData::Ptr& condition,
                                                              bool pass) {
  _curConditionData = condition;
  // A null condition gives an empty text, so a reused row does not keep the words of an earlier
  // condition.
  const std::string text = condition ? condition->GetDescText() : std::string();
  for (const engine::Ref<engine::RichTextLabel>& label : _conditionLabels) {
    if (label) label->SetText(text);
  }
  // The two calls take opposite values, so exactly one look is active: pass = true hides the unmet
  // one and shows the met one.
  _inactiveObject->SetActive(!pass);
  _activeObject->SetActive(pass);
}
