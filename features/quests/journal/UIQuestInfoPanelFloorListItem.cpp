#include "features/quests/journal/UIQuestInfoPanelFloorListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/quests/hud/QuestHudParts.h"
#include "features/quests/journal/FloorInfo.h"
#include "services/StringsFace.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

UIQuestInfoPanelFloorListItem* UIQuestInfoPanelFloorListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = QuestHudParts::Box("UIQuestInfoPanelFloorListItem", parent, {300, 64});
  root->SetActive(false);
  auto* cell = root->AddComponent<UIQuestInfoPanelFloorListItem>();
  engine::Transform* t = root->transform();
  root->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
  cell->_button = root->AddComponent<engine::Button>();
  cell->_normalPanel = QuestHudParts::Box("Normal", t, {300, 64});
  cell->_parentPanel = QuestHudParts::Box("Parent", t, {300, 64});
  cell->_childPanel = QuestHudParts::Box("Child", t, {280, 64}, {10, 0});
  cell->_activePanel.push_back(QuestHudParts::Box("Selected", cell->_normalPanel->transform(), {300, 64}));
  cell->_activePanel.push_back(QuestHudParts::Box("Selected", cell->_childPanel->transform(), {280, 64}));
  for (const auto& panel : cell->_activePanel) panel->AddComponent<engine::Image>();
  cell->_parentSelectIconImage =
      QuestHudParts::Box("Arrow", cell->_parentPanel->transform(), {24, 24}, {126, 0})->AddComponent<engine::Image>();
  cell->_floorText = QuestHudParts::Caption("Floor", t, {200, 40}, {-30, 0}, false);
  cell->_tagObject = QuestHudParts::Box("Tag", t, {80, 28}, {100, 0});
  cell->_tagImage.push_back(QuestHudParts::Box("Back", cell->_tagObject->transform(), {80, 28})->AddComponent<engine::Image>());
  cell->_tagText = QuestHudParts::Caption("Text", cell->_tagObject->transform(), {80, 28}, {}, false);
  cell->_ProcessTagInColorArray = {engine::Color(0.85f, 0.45f, 0.2f, 1)};
  root->SetActive(true);
  return cell;
}

void UIQuestInfoPanelFloorListItem::Awake() {
  const engine::Ref<UIQuestInfoPanelFloorListItem> self(this);
  if (engine::Button* button = _button.Get()) {
    EngineEventExtensions::AddListener(button->onClick, [self] {
      if (self && self->_onClickListener) self->_onClickListener();
    }, UISoundType::ButtonClick);
  }
}

void UIQuestInfoPanelFloorListItem::SetFloor(QuestFloorType floorType, const std::string& /*questTab*/,
                                             const FloorInfo& floorInfo, bool isExsitActiveQuest) {
  _floorType = floorType;
  _isExsitActiveQuest = isExsitActiveQuest;
  QuestHudParts::Show(_normalPanel.Get(), floorType == QuestFloorType::Normal);
  QuestHudParts::Show(_parentPanel.Get(), floorType == QuestFloorType::Parent);
  QuestHudParts::Show(_childPanel.Get(), floorType == QuestFloorType::Child);
  QuestHudParts::Write(_floorText.Get(), StringsFace::Text(floorInfo.SubTabTitle()));
  SetProcessTag(isExsitActiveQuest);
}

void UIQuestInfoPanelFloorListItem::SetProcessTag(bool isActive) {
  QuestHudParts::Show(_tagObject.Get(), isActive);
  if (!isActive) return;
  for (std::size_t i = 0; i < _tagImage.size() && i < _ProcessTagInColorArray.size(); ++i) {
    if (engine::Image* image = _tagImage[i].Get()) image->SetColor(_ProcessTagInColorArray[i]);
  }
  QuestHudParts::Write(_tagText.Get(), StringsFace::Text("Quest_InProgress"));
}

void UIQuestInfoPanelFloorListItem::SetSelected(bool isActive) {
  if (_floorType == QuestFloorType::Parent) {
    if (engine::Image* arrow = _parentSelectIconImage.Get()) {
      arrow->transform()->SetLocalScale({1, isActive ? 1.0f : -1.0f, 1});
    }
    return;
  }
  const std::size_t look = _floorType == QuestFloorType::Normal ? 0 : 1;
  if (look < _activePanel.size()) QuestHudParts::Show(_activePanel[look].Get(), isActive);
}
