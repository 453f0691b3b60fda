#include "platform/UIUPGCenterPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/UiParts.h"

UIUPGCenterPanel* UIUPGCenterPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIUPGCenterPanel");
  engine::Transform* t = root->transform();
  auto* panel = root->AddComponent<UIUPGCenterPanel>();
  panel->_textTitle = UiParts::RichLabel(t, "TextTitle");
  panel->_creatorListView = UiParts::Rect(t, "CreatorListView")->AddComponent<engine::RecyclingListView>();
  engine::SceneObject* tabs = UiParts::Rect(t, "ToggleGroup");
  engine::ToggleGroup* group = tabs->AddComponent<engine::ToggleGroup>();
  panel->_toggleGroup = group;
  panel->_toggleCreatorList = UiParts::Rect(tabs->transform(), "ToggleCreatorList")->AddComponent<engine::Toggle>();
  panel->_toggleCreatorList->SetGroup(group);
  panel->_textCreatorList = UiParts::RichLabel(panel->_toggleCreatorList->transform(), "TextCreatorList");
  panel->_toggleProgramList = UiParts::Rect(tabs->transform(), "ToggleProgramList")->AddComponent<engine::Toggle>();
  panel->_toggleProgramList->SetGroup(group);
  panel->_textProgramList = UiParts::RichLabel(panel->_toggleProgramList->transform(), "TextProgramList");
  panel->_textDescription = UiParts::RichLabel(t, "TextDescription");
  panel->_buttonExit = UiParts::Rect(t, "ButtonExit")->AddComponent<engine::Button>();
  return panel;
}
