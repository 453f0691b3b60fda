#include "core/lobby/UICreateActorPanelTemplate.h"

#include <string>

#include "core/UIModelController_New.h"
#include "core/create/UICharacterCreatePopup.h"
#include "core/create/UICreateActorPanel.h"
#include "core/create/UIRaceItem.h"
#include "core/lobby/LobbyTemplateParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using Parts = LobbyTemplateParts;

engine::Button* TitledButton(const std::string& name, engine::Transform* parent, engine::Ref<engine::TextBase>* title) {
  engine::Button* button = Parts::Button(name, parent);
  engine::Text* label = Parts::Label("Text", button->transform());
  if (title) *title = label;
  return button;
}

UICharacterCreatePopup* NicknamePopup(engine::Transform* parent) {
  engine::SceneObject* root = Parts::Rect("UICharacterCreatePopup", parent);
  auto* popup = root->AddComponent<UICharacterCreatePopup>();
  engine::Transform* t = root->transform();
  popup->_titleText = Parts::Label("TitleText", t);
  popup->_characterCreateMsgText = Parts::Label("CharacterCreateMsgText", t);
  popup->_characterCreateHolderMsgText = Parts::Label("CharacterCreateHolderMsgText", t);
  popup->_positiveBtn = TitledButton("PositiveBtn", t, &popup->_positiveBtnText);
  popup->_closeButton = Parts::Button("CloseButton", t);
  popup->_nicknameInputField = Parts::Rect("NicknameInputField", t)->AddComponent<engine::InputField>();
  root->SetActive(false);
  return popup;
}

void RaceItems(UICreateActorPanel& panel, engine::Transform* parent) {
  engine::SceneObject* races = Parts::Rect("SelectRace", parent);
  auto* group = races->AddComponent<engine::ToggleGroup>();
  panel._selectRace = group;
  for (int race = 0; race < 2; ++race) {
    engine::SceneObject* item = Parts::Rect("UIRaceItem" + std::to_string(race), races->transform());
    auto* toggle = item->AddComponent<engine::Toggle>();
    toggle->SetGroup(group);
    auto* raceItem = item->AddComponent<UIRaceItem>();
    raceItem->toggle = toggle;
    raceItem->selectFrameImg = Parts::Rect("SelectFrame", item->transform())->AddComponent<engine::Image>();
    panel.uiRaceItems[race] = raceItem;
  }
}

}  // namespace

UICreateActorPanel* UICreateActorPanelTemplate::Build(engine::Transform* parent) {
  engine::SceneObject* root = Parts::Rect("createActorPanel", parent);
  // Everything is in place before the panel wakes at its first showing.
  root->SetActive(false);
  auto* panel = root->AddComponent<UICreateActorPanel>();
  engine::Transform* t = root->transform();
  RaceItems(*panel, t);
  panel->_actorCustumPanel = Parts::Rect("ActorCustumPanel", t);
  panel->_randomBtn = TitledButton("RandomBtn", t, &panel->_randomBtnTitleText);
  panel->_createBtn = TitledButton("CreateBtn", t, &panel->_createBtnTitleText);
  panel->_cameraRevertBtn = Parts::Button("CameraRevertBtn", t);
  panel->_skillCutSceneSkipBtn = Parts::Button("SkillCutSceneSkipBtn", t);
  engine::SceneObject* touch = Parts::Rect("TouchBackground", t);
  touch->AddComponent<engine::Image>();
  panel->_uiModelController = touch->AddComponent<UIModelController_New>();
  panel->_uiCharacterCreatePopup = NicknamePopup(t);
  return panel;
}
