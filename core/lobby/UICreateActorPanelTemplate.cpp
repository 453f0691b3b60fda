/*
 * Assembles the whole creation panel in code, as a tree of named objects whose references are
 * written straight into the panel's fields. Build makes the root inactive first and then hands it
 * to the helpers, each of which adds one part beneath it. Because of that hidden root, the helpers
 * can add a component first and fill its references afterwards. The panel is returned still
 * hidden, and the caller decides when it shows.
 */
#include "core/lobby/UICreateActorPanelTemplate.h"

#include <string>

#include "core/UIModelController_New.h"
#include "core/create/UIActorCustomItemList.h"
#include "core/create/UICharacterCreatePopup.h"
#include "core/create/UICharacterShapePanel.h"
#include "core/create/UIColorPickWindow.h"
#include "core/create/UICreateActorPanel.h"
#include "core/create/UIRaceItem.h"
#include "core/lobby/LobbyColours.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/UiParts.h"

namespace {


// The label is always created; `title` only receives a reference to it and may be null when the
// caller does not need one.
engine::Button* TitledButton(const std::string& name, engine::Transform* parent, engine::Ref<engine::TextBase>* title) {
  engine::Button* button = UiParts::Button(parent, name);
  engine::Text* label = UiParts::MarkupLabel(button->transform(), "Text");
  if (title) *title = label;
  return button;
}

// The component is added before its references are set, which works only under an inactive parent
// such as Build's root.
UICharacterCreatePopup* NicknamePopup(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UICharacterCreatePopup");
  auto* popup = root->AddComponent<UICharacterCreatePopup>();
  engine::Transform* t = root->transform();
  popup->_titleText = UiParts::MarkupLabel(t, "TitleText");
  popup->_characterCreateMsgText = UiParts::MarkupLabel(t, "CharacterCreateMsgText");
  popup->_characterCreateHolderMsgText = UiParts::MarkupLabel(t, "CharacterCreateHolderMsgText");
  popup->_positiveBtn = TitledButton("PositiveBtn", t, &popup->_positiveBtnText);
  popup->_closeButton = UiParts::Button(t, "CloseButton");
  popup->_nicknameInputField = UiParts::Rect(t, "NicknameInputField")->AddComponent<engine::InputField>();
  // The popup has its own hidden flag, so showing the panel does not open it; it has to be
  // activated itself.
  root->SetActive(false);
  return popup;
}

void RaceItems(UICreateActorPanel& panel, engine::Transform* parent) {
  engine::SceneObject* races = UiParts::Rect(parent, "SelectRace");
  auto* group = races->AddComponent<engine::ToggleGroup>();
  panel._selectRace = group;
  // The loop number is both the index in uiRaceItems and the suffix of the object's name, so
  // UIRaceItem0 and UIRaceItem1 must stay in this order.
  for (int race = 0; race < 2; ++race) {
    engine::SceneObject* item = UiParts::Rect(races->transform(), "UIRaceItem" + std::to_string(race));
    auto* toggle = item->AddComponent<engine::Toggle>();
    // Sharing one group makes the two races exclude each other.
    toggle->SetGroup(group);
    auto* raceItem = item->AddComponent<UIRaceItem>();
    raceItem->toggle = toggle;
    raceItem->selectFrameImg = UiParts::Rect(item->transform(), "SelectFrame")->AddComponent<engine::Image>();
    panel.uiRaceItems[race] = raceItem;
  }
}

// The face and hair tabs: each toggle with its label and its selection
// frame ("acSelectFrame"), whose children show while the tab is chosen.
void CustumTabs(UICreateActorPanel& panel, engine::Transform* parent) {
  engine::SceneObject* tabs = UiParts::Rect(parent, "SelectCustum", {360, 70}, engine::Vector2{0, 260});
  auto* group = tabs->AddComponent<engine::ToggleGroup>();
  panel._selectCustum = group;
  const char* names[] = {"ToggleFace", "ToggleHair"};
  for (int i = 0; i < 2; ++i) {
    // The tabs land at x -90 and 90. Their centres are 180 apart and each is 170 wide, which
    // leaves a gap of 10 and fits both into the 360 of the parent.
    engine::SceneObject* tab = UiParts::Rect(tabs->transform(), names[i], {170, 64}, engine::Vector2{-90.0f + 180.0f * i, 0});
    tab->AddComponent<engine::Image>()->SetColor(LobbyColours::kRow);
    auto* toggle = tab->AddComponent<engine::Toggle>();
    toggle->SetGroup(group);
    engine::Text* label = UiParts::MarkupLabel(tab->transform(), "Label");
    (i == 0 ? panel._toggleFaceText : panel._toggleHairText) = label;
    // The frame object stays active and only its child starts hidden, since it is the frame's
    // children that are switched with the tab.
    engine::SceneObject* frame = UiParts::Rect(tab->transform(), "acSelectFrame", {170, 64});
    engine::SceneObject* lit = UiParts::Rect(frame->transform(), "Frame", {170, 64});
    lit->AddComponent<engine::Image>()->SetColor(LobbyColours::kSelected);
    lit->SetActive(false);
  }
}

// The shape grids and the colour rows with their titles.
UICharacterShapePanel* ShapePanel(engine::Transform* parent) {
  using Kind = UIActorCustomItemList::CellKind;
  engine::SceneObject* root = UiParts::Rect(parent, "UICharacterShapePanel", {420, 640}, engine::Vector2{0, -120});
  engine::Transform* t = root->transform();
  auto* shape = root->AddComponent<UICharacterShapePanel>();
  shape->shapeTitleText = UiParts::Label(t, "ShapeTitleText", {400, 36}, engine::Vector2{0, 300});
  shape->faceShapeScrollView =
      UIActorCustomItemList::Create(t, "FaceShapeScrollView", {400, 280}, {90, 90}, Kind::Shape, false);
  shape->hairShapeScrollView =
      UIActorCustomItemList::Create(t, "HairShapeScrollView", {400, 280}, {90, 90}, Kind::Shape, false);
  // Both grids take the same place, as the skin and hair colour rows do below, so the face and
  // hair parts overlap and are meant to be shown in turn.
  for (UIActorCustomItemList* grid : {shape->faceShapeScrollView.Get(), shape->hairShapeScrollView.Get()}) {
    engine::RectTransform::Of(grid)->SetAnchoredPosition({0, 130});
  }
  shape->colorTitleText = UiParts::Label(t, "ColorTitleText", {400, 36}, engine::Vector2{0, -40});
  shape->skinColorScrollView =
      UIActorCustomItemList::Create(t, "SkinColorScrollView", {400, 60}, {50, 50}, Kind::Color, true);
  shape->hairColorScrollView =
      UIActorCustomItemList::Create(t, "HairColorScrollView", {400, 60}, {50, 50}, Kind::Color, true);
  for (UIActorCustomItemList* row : {shape->skinColorScrollView.Get(), shape->hairColorScrollView.Get()}) {
    engine::RectTransform::Of(row)->SetAnchoredPosition({0, -90});
  }
  // The eye colours have a title and a row of their own, below the place that the skin and hair
  // rows share.
  shape->eyeColorTitleText = UiParts::Label(t, "EyeColorTitleText", {400, 36}, engine::Vector2{0, -150});
  shape->eyeColorScrollView =
      UIActorCustomItemList::Create(t, "EyeColorScrollView", {400, 60}, {50, 50}, Kind::Color, true);
  engine::RectTransform::Of(shape->eyeColorScrollView.Get())->SetAnchoredPosition({0, -200});
  return shape;
}

// A toggle group of `count` toggles in a column, each on an image.
engine::ToggleGroup* ToggleColumn(engine::Transform* parent, const std::string& name, int count, engine::Vector2 position) {
  constexpr float kPitch = 72.0f;
  engine::SceneObject* column = UiParts::Rect(parent, name, {200, kPitch * count}, position);
  auto* group = column->AddComponent<engine::ToggleGroup>();
  // Lets the group stand with no toggle on, which is how the column starts, as each toggle is
  // switched off below.
  group->SetAllowSwitchOff(true);
  for (int i = 0; i < count; ++i) {
    // Centres the column on its parent, first toggle on top. Four toggles get y 108, 36, -36 and
    // -108, and two get 36 and -36. With a pitch of 72 and a height of 64, 8 units stay free
    // between neighbours.
    const float y = kPitch * (count - 1) * 0.5f - kPitch * i;
    engine::SceneObject* item = UiParts::Rect(column->transform(), name + std::to_string(i), {190, 64}, engine::Vector2{0, y});
    item->AddComponent<engine::Image>()->SetColor(LobbyColours::kRow);
    auto* toggle = item->AddComponent<engine::Toggle>();
    // Switched off before it joins the group and without notice, so building the column raises no
    // change event.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(group);
  }
  return group;
}

// The two side panels, their slide anchors, the outfit and weapon presets
// (four weapons, in the order sword, bow, wand, cannon ball) with their
// titles and the weapon's description.
void SidePanels(UICreateActorPanel& panel, engine::Transform* parent) {
  // The resting places of the panels mirror each other at 300 either side, and the slide starts
  // 1400 out. The end anchors reuse the same constants as the panels, so a finished slide puts a
  // panel exactly where it was built.
  constexpr float kLeftIn = -300.0f, kRightIn = 300.0f, kOut = 1400.0f;
  engine::SceneObject* left = UiParts::Rect(parent, "CustomPanelLeft", {440, 760}, engine::Vector2{kLeftIn, 0});
  engine::SceneObject* right = UiParts::Rect(parent, "CustomPanelRight", {440, 760}, engine::Vector2{kRightIn, 0});
  panel._customPanelLeft = left->transform();
  panel._customPanelRight = right->transform();
  // The anchors have no size because only their position counts. They share the panels' parent, so
  // their positions can be compared with the panels' directly.
  panel._customPanelLeftStartPos = UiParts::Rect(parent, "CustomPanelLeftStartPos", {0, 0}, engine::Vector2{-kOut, 0})->transform();
  panel._customPanelLeftEndPos = UiParts::Rect(parent, "CustomPanelLeftEndPos", {0, 0}, engine::Vector2{kLeftIn, 0})->transform();
  panel.customPanelRightStartPos = UiParts::Rect(parent, "CustomPanelRightStartPos", {0, 0}, engine::Vector2{kOut, 0})->transform();
  panel.customPanelRightEndPos = UiParts::Rect(parent, "CustomPanelRightEndPos", {0, 0}, engine::Vector2{kRightIn, 0})->transform();

  engine::Transform* r = right->transform();
  panel._selectPresetTitleText = UiParts::Label(r, "SelectPresetTitleText", {400, 36}, engine::Vector2{0, 340});
  // The column's place depends on its count. Two toggles make it 144 high, so around y 250 it
  // reaches from 178 to 322, where the title above it, 36 high around 340, begins. A third toggle
  // would need the places below to move as well.
  panel._selectPreset = ToggleColumn(r, "SelectPreset", 2, {0, 250});
  panel._selectWeaponPresetTitleText = UiParts::Label(r, "SelectWeaponPresetTitleText", {400, 36}, engine::Vector2{0, 140});
  // Four toggles make this column 288 high, from -164 to 124 around y -20, which leaves room for
  // the description that starts at -180.
  panel._selectWeaponPreset = ToggleColumn(r, "SelectWeaponPreset", 4, {0, -20});
  panel._selectWeaponDescText = UiParts::Label(r, "SelectWeaponDescText", {400, 80}, engine::Vector2{0, -220});

  // The tabs and the shape panel are children of the left panel, so they slide together with it.
  CustumTabs(panel, left->transform());
  panel._uiCharacterShapePanel = ShapePanel(left->transform());
}

}  // namespace

UICreateActorPanel* UICreateActorPanelTemplate::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "createActorPanel");
  // Everything is in place before the panel wakes at its first showing.
  root->SetActive(false);
  auto* panel = root->AddComponent<UICreateActorPanel>();
  engine::Transform* t = root->transform();
  // The order of the calls from here on is the order of the siblings under the root, with the
  // touch area ahead of the popup, the side panels and the colour window.
  RaceItems(*panel, t);
  panel->_actorCustumPanel = UiParts::Rect(t, "ActorCustumPanel");
  panel->_randomBtn = TitledButton("RandomBtn", t, &panel->_randomBtnTitleText);
  panel->_createBtn = TitledButton("CreateBtn", t, &panel->_createBtnTitleText);
  panel->_cameraRevertBtn = UiParts::Button(t, "CameraRevertBtn");
  panel->_skillCutSceneSkipBtn = UiParts::Button(t, "SkillCutSceneSkipBtn");
  engine::SceneObject* touch = UiParts::Rect(t, "TouchBackground");
  touch->AddComponent<engine::Image>();
  panel->_uiModelController = touch->AddComponent<UIModelController_New>();
  panel->_uiCharacterCreatePopup = NicknamePopup(t);
  SidePanels(*panel, t);
  // The window comes hidden from its own Create, so showing the panel does not open it.
  panel->_uiColorPickWindow = UIColorPickWindow::Create(t);
  return panel;
}
