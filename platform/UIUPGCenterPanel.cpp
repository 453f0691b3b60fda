#include "platform/UIUPGCenterPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "platform/CreatorViewParts.h"

UIUPGCenterPanel* UIUPGCenterPanel::Build(engine::Transform* parent) {
  using Parts = CreatorViewParts;
  engine::SceneObject* root = Parts::Child("UIUPGCenterPanel", parent);
  engine::Transform* t = root->transform();
  auto* panel = root->AddComponent<UIUPGCenterPanel>();
  panel->_textTitle = Parts::Label("TextTitle", t);
  panel->_creatorListView = Parts::Child("CreatorListView", t)->AddComponent<engine::RecyclingListView>();
  engine::SceneObject* tabs = Parts::Child("ToggleGroup", t);
  engine::ToggleGroup* group = tabs->AddComponent<engine::ToggleGroup>();
  panel->_toggleGroup = group;
  panel->_toggleCreatorList = Parts::Child("ToggleCreatorList", tabs->transform())->AddComponent<engine::Toggle>();
  panel->_toggleCreatorList->SetGroup(group);
  panel->_textCreatorList = Parts::Label("TextCreatorList", panel->_toggleCreatorList->transform());
  panel->_toggleProgramList = Parts::Child("ToggleProgramList", tabs->transform())->AddComponent<engine::Toggle>();
  panel->_toggleProgramList->SetGroup(group);
  panel->_textProgramList = Parts::Label("TextProgramList", panel->_toggleProgramList->transform());
  panel->_textDescription = Parts::Label("TextDescription", t);
  panel->_buttonExit = Parts::Child("ButtonExit", t)->AddComponent<engine::Button>();
  return panel;
}
