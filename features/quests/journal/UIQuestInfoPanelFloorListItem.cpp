/*
 * Builds and fills one cell of the floor list. Build lays out three alternative panels that share
 * one caption and one tag, and SetFloor then picks the panel by floor type. Clicks reach the owner
 * through the listener held in the cell, so the owner may replace it at any time. SetSelected
 * reads the type stored by SetFloor, so SetFloor has to come first.
 */
#include "features/quests/journal/UIQuestInfoPanelFloorListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/quests/journal/FloorInfo.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

UIQuestInfoPanelFloorListItem* UIQuestInfoPanelFloorListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIQuestInfoPanelFloorListItem", {300, 64});
  // The root stays inactive while the parts are assigned, so that Awake runs with _button already
  // set; on an active root it would find no button and add no listener.
  root->SetActive(false);
  auto* cell = root->AddComponent<UIQuestInfoPanelFloorListItem>();
  engine::Transform* t = root->transform();
  root->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
  cell->_button = root->AddComponent<engine::Button>();
  cell->_normalPanel = UiParts::Rect(t, "Normal", {300, 64});
  cell->_parentPanel = UiParts::Rect(t, "Parent", {300, 64});
  cell->_childPanel = UiParts::Rect(t, "Child", {280, 64}, {10, 0});
  // The push order matters: SetSelected picks an entry by its index, and a header has none because
  // its arrow shows the state instead.
  cell->_activePanel.push_back(UiParts::Rect(cell->_normalPanel->transform(), "Selected", {300, 64}));
  cell->_activePanel.push_back(UiParts::Rect(cell->_childPanel->transform(), "Selected", {280, 64}));
  for (const auto& panel : cell->_activePanel) panel->AddComponent<engine::Image>();
  cell->_parentSelectIconImage =
      UiParts::Image(cell->_parentPanel->transform(), "Arrow", {24, 24}, {126, 0});
  cell->_floorText = UiParts::Label(t, "Floor", {200, 40}, {-30, 0});
  cell->_tagObject = UiParts::Rect(t, "Tag", {80, 28}, {100, 0});
  cell->_tagImage.push_back(
      UiParts::Image(cell->_tagObject->transform(), "Back", {80, 28}));
  cell->_tagText = UiParts::Label(cell->_tagObject->transform(), "Text", {80, 28}, {});
  cell->_ProcessTagInColorArray = {engine::Color(0.85f, 0.45f, 0.2f, 1)};
  root->SetActive(true);
  return cell;
}

void UIQuestInfoPanelFloorListItem::Awake() {
  // The click handler holds a Ref and tests it, since it may be called after the cell is
  // destroyed.
  const engine::Ref<UIQuestInfoPanelFloorListItem> self(this);
  if (engine::Button* button = _button.Get()) {
    EngineEventExtensions::AddListener(button->onClick, [self] {
      if (self && self->_onClickListener) self->_onClickListener();
    }, UISoundType::ButtonClick);
  }
}

// Does not touch the selection look, so a cell bound to another floor keeps its old one until
// SetSelected is called.
void UIQuestInfoPanelFloorListItem::SetFloor(QuestFloorType floorType, const std::string& /*questTab*/,
                                             const FloorInfo& floorInfo, bool isExsitActiveQuest) {
  _floorType = floorType;
  _isExsitActiveQuest = isExsitActiveQuest;
  UiParts::Show(_normalPanel.Get(), floorType == QuestFloorType::Normal);
  UiParts::Show(_parentPanel.Get(), floorType == QuestFloorType::Parent);
  UiParts::Show(_childPanel.Get(), floorType == QuestFloorType::Child);
  UiParts::SetText(_floorText.Get(), StringsFace::Text(floorInfo.SubTabTitle()));
  SetProcessTag(isExsitActiveQuest);
}

void UIQuestInfoPanelFloorListItem::SetProcessTag(bool isActive) {
  UiParts::Show(_tagObject.Get(), isActive);
  if (!isActive) return;
  // The shorter of the two lists bounds the loop, so an image without a colour keeps its own.
  for (std::size_t i = 0; i < _tagImage.size() && i < _ProcessTagInColorArray.size(); ++i) {
    if (engine::Image* image = _tagImage[i].Get()) image->SetColor(_ProcessTagInColorArray[i]);
  }
  UiParts::SetText(_tagText.Get(), StringsFace::Text("Quest_InProgress"));
}

void UIQuestInfoPanelFloorListItem::SetSelected(bool isActive) {
  // A header has no selection panel: its arrow is flipped by a vertical scale of 1 when selected
  // and -1 when not.
  if (_floorType == QuestFloorType::Parent) {
    if (engine::Image* arrow = _parentSelectIconImage.Get()) {
      arrow->transform()->SetLocalScale({1, isActive ? 1.0f : -1.0f, 1});
    }
    return;
  }
  const std::size_t look = _floorType == QuestFloorType::Normal ? 0 : 1;
  if (look < _activePanel.size()) UiParts::Show(_activePanel[look].Get(), isActive);
}
