/*
 * Creates the object tree of the center panel and stores references to its parts; no listeners or
 * texts are set here. The two list toggles sit under one object whose toggle group they both join.
 */
#include "platform/UIUPGCenterPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Image.h"
#include "ui/framework/UiParts.h"

// The object names double as paths in the layout text of UIUPGPanel.cpp, such as
// "UIUPGCenterPanel/ToggleGroup/ToggleCreatorList", so a rename or a change of parent has to be
// made in both places.
UIUPGCenterPanel* UIUPGCenterPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIUPGCenterPanel");
  engine::Transform* t = root->transform();
  auto* panel = root->AddComponent<UIUPGCenterPanel>();
  panel->_textTitle = UiParts::RichLabel(t, "TextTitle");
  panel->_creatorListView = UiParts::Rect(t, "CreatorListView")->AddComponent<engine::RecyclingListView>();
  engine::SceneObject* tabs = UiParts::Rect(t, "ToggleGroup");
  // The group is created before the toggles because each of them is given it by pointer.
  engine::ToggleGroup* group = tabs->AddComponent<engine::ToggleGroup>();
  panel->_toggleGroup = group;
  engine::SceneObject* toggleCreatorList = UiParts::Rect(tabs->transform(), "ToggleCreatorList");
  // A bare rectangle has no graphic, so the image gives the toggle an area that can take taps.
  toggleCreatorList->AddComponent<engine::Image>();
  panel->_toggleCreatorList = toggleCreatorList->AddComponent<engine::Toggle>();
  panel->_toggleCreatorList->SetGroup(group);
  panel->_textCreatorList = UiParts::RichLabel(panel->_toggleCreatorList->transform(), "TextCreatorList");
  engine::SceneObject* toggleProgramList = UiParts::Rect(tabs->transform(), "ToggleProgramList");
  toggleProgramList->AddComponent<engine::Image>();
  panel->_toggleProgramList = toggleProgramList->AddComponent<engine::Toggle>();
  panel->_toggleProgramList->SetGroup(group);
  panel->_textProgramList = UiParts::RichLabel(panel->_toggleProgramList->transform(), "TextProgramList");
  panel->_textDescription = UiParts::RichLabel(t, "TextDescription");
  panel->_buttonExit = UiParts::Button(t, "ButtonExit");
  return panel;
}
