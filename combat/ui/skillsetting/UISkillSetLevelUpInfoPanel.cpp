#include "combat/ui/skillsetting/UISkillSetLevelUpInfoPanel.h"

#include <fmt/format.h>

#include "combat/ui/skillsetting/UISkillSetIcon.h"
#include "combat/ui/skillsetting/UISkillSetListItemContext.h"
#include "data/rows/GameSkillData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "util/ResourcePathExtensions.h"

namespace {

void UISkillSetLevelUpInfoPanelSetShown(engine::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

engine::SceneObject* Part(const char* name, engine::Transform* parent, float y) {
  engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform::Of(o)->SetSizeDelta({300, 40});
  engine::RectTransform::Of(o)->SetAnchoredPosition({0, y});
  return o;
}

engine::RichTextLabel* Label(const char* name, engine::SceneObject* parent, float y) {
  return Part(name, parent->transform(), y)->AddComponent<engine::RichTextLabel>();
}

}  // namespace

UISkillSetLevelUpInfoPanel* UISkillSetLevelUpInfoPanel::Build(engine::Transform* parent) {
  engine::SceneObject* object = Part("UISkillSetLevelUpInfoPanel", parent, 0);
  object->SetActive(false);
  auto* panel = object->AddComponent<UISkillSetLevelUpInfoPanel>();
  engine::SceneObject* root = Part("root", object->transform(), 0);
  panel->_root = root;
  panel->_curInfoObj = Part("curInfo", root->transform(), 40);
  panel->_curNameText = Label("name", panel->_curInfoObj.Get(), 0);
  panel->_curDescText = Label("desc", panel->_curInfoObj.Get(), -20);
  panel->_arrowImage = Part("arrow", root->transform(), 0);
  panel->_nextInfoObj = Part("nextInfo", root->transform(), -40);
  panel->_nextNameText = Label("name", panel->_nextInfoObj.Get(), 0);
  panel->_nextDescText = Label("desc", panel->_nextInfoObj.Get(), -20);
  panel->_conditionText = Label("condition", root, -80);
  panel->_icons.emplace_back(UISkillSetIcon::Build(root->transform(), "icon"));
  panel->_effectLvUp = Part("effectLvUp", object->transform(), 0);
  panel->_effectLvUp->SetActive(false);
  return panel;
}

void UISkillSetLevelUpInfoPanel::Start() {
  if (_conditionText) _conditionText->SetText(StringsFace::Text("skUI_skillCondition"));
  UISkillSetLevelUpInfoPanelSetShown(_effectLvUp.Get(), false);
}

void UISkillSetLevelUpInfoPanel::OnDisable() { UISkillSetLevelUpInfoPanelSetShown(_effectLvUp.Get(), false); }

void UISkillSetLevelUpInfoPanel::Show(UISkillSetListItemContext& item, const std::string& name, int curLevel,
                                      const std::string& curDesc, int nextLevel, const std::string& nextDesc) {
  const bool cpSelected = item.CurSelectedCPIndex > 0;
  std::string path;
  if (cpSelected) {
    path = item.CPItemDatas[static_cast<std::size_t>(item.CurSelectedCPIndex - 1)].IconPath;
  } else if (item.SkillData) {
    path = ResourcePathExtensions::GetSkillThumbnailPath(*item.SkillData);
  }
  for (const auto& icon : _icons) {
    if (icon) icon->Init(UISkillSetIcon::kOn, item.SkillKey, path, "", nullptr, nullptr);
  }
  UISkillSetLevelUpInfoPanelSetShown(_curInfoObj.Get(), true);
  if (_curNameText) _curNameText->SetText(fmt::format("Lv.{} {}", curLevel == 0 ? 1 : curLevel, name));
  if (_curDescText) _curDescText->SetText(curDesc);
  const bool next = !nextDesc.empty();
  UISkillSetLevelUpInfoPanelSetShown(_nextInfoObj.Get(), next);
  UISkillSetLevelUpInfoPanelSetShown(_arrowImage.Get(), next);
  if (_nextNameText) _nextNameText->SetText(fmt::format("Lv.{} {}", nextLevel, name));
  if (_nextDescText) _nextDescText->SetText(nextDesc);
  const bool notLearned = !item.SkillPacket && !cpSelected;
  if (notLearned) {
    UISkillSetLevelUpInfoPanelSetShown(_curInfoObj.Get(), false);
    UISkillSetLevelUpInfoPanelSetShown(_nextInfoObj.Get(), false);
    UISkillSetLevelUpInfoPanelSetShown(_arrowImage.Get(), false);
  }
  if (_conditionText) UISkillSetLevelUpInfoPanelSetShown(_conditionText->sceneObject(), notLearned);
  UISkillSetLevelUpInfoPanelSetShown(sceneObject(), true);
  UISkillSetLevelUpInfoPanelSetShown(_root.Get(), curLevel != nextLevel || cpSelected);
  const bool marked = item.IsSkillLevelUped ||
                      (cpSelected && item.CPItemDatas[static_cast<std::size_t>(item.CurSelectedCPIndex - 1)].IsLevelUped);
  if (marked) UISkillSetLevelUpInfoPanelSetShown(_effectLvUp.Get(), true);
}

void UISkillSetLevelUpInfoPanel::Hide() { UISkillSetLevelUpInfoPanelSetShown(sceneObject(), false); }

bool UISkillSetLevelUpInfoPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }
