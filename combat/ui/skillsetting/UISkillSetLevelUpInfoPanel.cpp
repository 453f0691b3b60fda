/*
 * Fills the level-up info of the selected skill or CP entry. Build lays out the parts and leaves
 * the panel hidden; each Show then sets the icon and both level texts and decides which blocks
 * stay visible. Visibility is settled in layers: the level blocks first, then the not-learned case
 * over them, then the root that holds them all.
 */
#include "combat/ui/skillsetting/UISkillSetLevelUpInfoPanel.h"

#include <fmt/format.h>

#include "combat/ui/skillsetting/UISkillSetIcon.h"
#include "combat/ui/skillsetting/UISkillSetListItemContext.h"
#include "data/rows/GameSkillData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"

UISkillSetLevelUpInfoPanel* UISkillSetLevelUpInfoPanel::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UISkillSetLevelUpInfoPanel", {300, 40}, {0, 0});
  object->SetActive(false);
  auto* panel = object->AddComponent<UISkillSetLevelUpInfoPanel>();
  engine::SceneObject* root = UiParts::Rect(object->transform(), "root", {300, 40}, {0, 0});
  panel->_root = root;
  // The current level over the arrow over the next level, the icon before
  // them; the condition text takes the place of the two levels.
  panel->_curInfoObj = UiParts::Rect(root->transform(), "curInfo", {300, 80}, {0, 60});
  panel->_curNameText = UiParts::RichLabel(panel->_curInfoObj.Get()->transform(), "name", {300, 40}, {0, 20});
  panel->_curDescText = UiParts::RichLabel(panel->_curInfoObj.Get()->transform(), "desc", {300, 40}, {0, -20});
  panel->_arrowImage = UiParts::Rect(root->transform(), "arrow", {300, 20}, {0, 10});
  panel->_nextInfoObj = UiParts::Rect(root->transform(), "nextInfo", {300, 80}, {0, -40});
  panel->_nextNameText = UiParts::RichLabel(panel->_nextInfoObj.Get()->transform(), "name", {300, 40}, {0, 20});
  panel->_nextDescText = UiParts::RichLabel(panel->_nextInfoObj.Get()->transform(), "desc", {300, 40}, {0, -20});
  panel->_conditionText = UiParts::RichLabel(root->transform(), "condition", {300, 40}, {0, 10});
  UISkillSetIcon* icon = UISkillSetIcon::Build(root->transform(), "icon");
  // An 80 wide icon centred at -200 ends at -160, clear of the 300 wide texts, which begin at
  // -150.
  engine::RectTransform::Of(icon)->SetAnchoredPosition({-200, 40});
  panel->_icons.emplace_back(icon);
  // A child of the panel and not of the root, so hiding the root does not hide the effect.
  panel->_effectLvUp = UiParts::Rect(object->transform(), "effectLvUp", {300, 40}, {0, 0});
  panel->_effectLvUp->SetActive(false);
  return panel;
}

void UISkillSetLevelUpInfoPanel::Start() {
  if (_conditionText) _conditionText->SetText(StringsFace::Text("skUI_skillCondition"));
  UiParts::Show(_effectLvUp.Get(), false);
}

// Without this an effect cut off by hiding the panel would still be switched on when the panel
// returns.
void UISkillSetLevelUpInfoPanel::OnDisable() { UiParts::Show(_effectLvUp.Get(), false); }

void UISkillSetLevelUpInfoPanel::Show(UISkillSetListItemContext& item, const std::string& name, int curLevel,
                                      const std::string& curDesc, int nextLevel, const std::string& nextDesc) {
  // CurSelectedCPIndex counts from one, with 0 for the skill itself: 1 reads CPItemDatas[0]. It
  // must not exceed the number of entries, as no bound is checked here.
  const bool cpSelected = item.CurSelectedCPIndex > 0;
  std::string path;
  if (cpSelected) {
    path = item.CPItemDatas[static_cast<std::size_t>(item.CurSelectedCPIndex - 1)].IconPath;
  } else if (item.SkillData) {
    path = ResourcePathExtensions::GetSkillThumbnailPath(*item.SkillData);
  }
  for (const auto& icon : _icons) {
    // No text, group or callback is passed, so the icon serves for display alone.
    if (icon) icon->Init(UISkillSetIcon::kOn, item.SkillKey, path, "", nullptr, nullptr);
  }
  UiParts::Show(_curInfoObj.Get(), true);
  // Level 0 is written as 1, so the label never reads "Lv.0".
  if (_curNameText) _curNameText->SetText(fmt::format("Lv.{} {}", curLevel == 0 ? 1 : curLevel, name));
  if (_curDescText) _curDescText->SetText(curDesc);
  // An empty next description means there is no next level to show, whatever nextLevel says.
  const bool next = !nextDesc.empty();
  UiParts::Show(_nextInfoObj.Get(), next);
  UiParts::Show(_arrowImage.Get(), next);
  if (_nextNameText) _nextNameText->SetText(fmt::format("Lv.{} {}", nextLevel, name));
  if (_nextDescText) _nextDescText->SetText(nextDesc);
  const bool notLearned = !item.SkillPacket && !cpSelected;
  // Overrides the blocks shown above. A CP entry is exempt, even without a skill packet.
  if (notLearned) {
    UiParts::Show(_curInfoObj.Get(), false);
    UiParts::Show(_nextInfoObj.Get(), false);
    UiParts::Show(_arrowImage.Get(), false);
  }
  if (_conditionText) UiParts::Show(_conditionText->sceneObject(), notLearned);
  UiParts::Show(sceneObject(), true);
  // Equal levels, such as 2 and 2, hide the whole content, including the condition text. A
  // selected CP entry keeps it visible.
  UiParts::Show(_root.Get(), curLevel != nextLevel || cpSelected);
  const bool marked = item.IsSkillLevelUped ||
                      (cpSelected && item.CPItemDatas[static_cast<std::size_t>(item.CurSelectedCPIndex - 1)].IsLevelUped);
  if (engine::SceneObject* effect = marked ? _effectLvUp.Get() : nullptr) {
    MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
  }
}

void UISkillSetLevelUpInfoPanel::Hide() { UiParts::Show(sceneObject(), false); }

// Also false while a parent object is inactive, not only after Hide.
bool UISkillSetLevelUpInfoPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }
