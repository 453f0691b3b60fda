#include "features/dungeons/maze/UIHUDInstantMazeMonsterInfo.h"

#include <algorithm>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "data/rows/GameNpcType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/maze/InstantMazeMain.h"
#include "features/dungeons/maze/UIHUDInstantMaze.h"
#include "features/dungeons/ui/parts/DungeonLook.h"
#include "services/HudFace.h"
#include "ui/framework/UiParts.h"

using Data::InstantMaze::DungeonInfo::SourceDungeonInfo;
using Data::InstantMaze::DungeonInfo::TargetDungeonInfo;
using Data::InstantMaze::DungeonInfo::UpdateType;

namespace {

constexpr float kRowHeight = 40.0f;

bool IsMob(const MirelActor& actor) {
  const auto& npcType = actor.NpcType();
  return npcType && npcType->searchListTab.str() == "mob";
}

}  // namespace

UIHUDInstantMazeMonsterInfo* UIHUDInstantMazeMonsterInfo::Build(engine::Transform* parent) {
  // Right of the field, under the minimap.
  engine::SceneObject* root = UiParts::Rect(parent, "uiviewMonsterInfo", {300, kRowHeight * kRowCount}, {480, -110});
  auto* list = root->AddComponent<UIHUDInstantMazeMonsterInfo>();
  list->_content = root;
  return list;
}

UIHUDInstantMazeMonsterInfo::Row& UIHUDInstantMazeMonsterInfo::RowAt(std::size_t index) {
  while (_rows.size() <= index) {
    const float y = (kRowCount * kRowHeight) * 0.5f - kRowHeight * (static_cast<float>(_rows.size()) + 0.5f);
    const std::string name = "monsterRow" + std::to_string(_rows.size());
    Row row;
    row.button =
        UiParts::Button(_content->transform(), name.c_str(), {300, kRowHeight - 4}, {0, y}, DungeonLook::kPanel);
    row.frame = UiParts::Panel(row.button->transform(), "selectFrame", {304, kRowHeight}, {0, 0}, DungeonLook::kPanel);
    row.frame->SetColor(engine::Color(1.0f, 0.85f, 0.2f, 0.5f));
    row.label = UiParts::RichLabel(row.button->transform(), "label", {290, kRowHeight - 4}, {0, 0}, 20);
    const std::size_t at = _rows.size();
    engine::Ref<UIHUDInstantMazeMonsterInfo> self(this);
    row.button->onClick.Add([self, at] {
      UIHUDInstantMazeMonsterInfo* list = self.Get();
      if (list && at < list->_rows.size()) list->OnClickMonster(list->_rows[at].actorId);
    });
    _rows.push_back(row);
  }
  return _rows[index];
}

void UIHUDInstantMazeMonsterInfo::OnEnable() {
  if (_subscription) return;
  _subscription = TargetDungeonInfo::Subscribe([this](TargetDungeonInfo& t) { UpdateDungeonInfoData(t); }, true);
}

void UIHUDInstantMazeMonsterInfo::OnDisable() {
  if (!_subscription) return;
  TargetDungeonInfo::Unsubscribe(*_subscription);
  _subscription.reset();
}

void UIHUDInstantMazeMonsterInfo::OnDestroy() {
  OnDisable();
  for (const std::int64_t id : _targetAllList) ResetTarget(id);
  _targetAllList.clear();
}

void UIHUDInstantMazeMonsterInfo::SetAddMonsterActor(std::int64_t addActor) {
  MirelActor* actor = MirelActorManager::GetActor(addActor);
  if (!actor || !IsMob(*actor)) return;
  if (std::find(_targetAllList.begin(), _targetAllList.end(), addActor) != _targetAllList.end()) return;
  _targetAllList.push_back(addActor);
  _hpTokens[addActor] = actor->PlayerData().EventChangeHp2.Add(
      [this](std::int64_t id, std::int64_t cur, std::int64_t max) { OnChangeHp(id, cur, max); });
  Refresh();
}

void UIHUDInstantMazeMonsterInfo::Refresh() {
  for (std::size_t i = 0; i < std::max(_rows.size(), _targetAllList.size()); ++i) {
    Row& row = RowAt(i);
    const bool shown = i < _targetAllList.size();
    row.button->sceneObject()->SetActive(shown);
    row.actorId = shown ? _targetAllList[i] : 0;
    if (!shown) continue;
    row.label->SetText(RowText(static_cast<int>(i) + 1, row.actorId));
    const bool selected = row.actorId == _selectedInstantID;
    row.frame->sceneObject()->SetActive(selected);
    if (selected) SelectedItem = row.actorId;
  }
}

std::string UIHUDInstantMazeMonsterInfo::RowText(int order, std::int64_t actorId) {
  const MirelActor* actor = MirelActorManager::GetActor(actorId);
  std::string text = std::to_string(order) + ". ";
  if (!actor) return text;
  // Before its model has loaded the actor carries its names in its player data.
  std::string name = actor->DisplayName();
  if (name.empty()) name = actor->PlayerData().displayName;
  if (name.empty()) name = actor->PlayerData().nickName;
  return text + name + " Lv." + std::to_string(actor->PlayerData().Level());
}

void UIHUDInstantMazeMonsterInfo::ClearTargetList() {
  for (const std::int64_t id : _targetAllList) ResetTarget(id);
  _targetAllList.clear();
  SelectedItem.reset();
  Refresh();
}

void UIHUDInstantMazeMonsterInfo::Clear() {
  _selectedInstantID = -1;
  ClearTargetList();
}

void UIHUDInstantMazeMonsterInfo::UpdateDungeonInfoData(TargetDungeonInfo& target) {
  if (target.CurUpdateType != UpdateType::PickActor) return;
  _selectedInstantID = target.CurPickActor.value_or(0);
  RefreshMonsterList();
}

void UIHUDInstantMazeMonsterInfo::RefreshMonsterList() {
  const TargetDungeonInfo* run = Data::InstantMaze::Main::DungeonInfo();
  const std::int64_t id = run && run->CurPickActor ? *run->CurPickActor : 0;
  for (Row& row : _rows) {
    if (row.frame) row.frame->sceneObject()->SetActive(row.actorId != 0 && row.actorId == id);
  }
  UpdateTargetMonster(id);
}

void UIHUDInstantMazeMonsterInfo::UpdateTargetMonster(std::int64_t instanceID) {
  UIHUDInstantMaze* hud = UIHUDInstantMaze::Get();
  if (!hud) return;
  const bool listed = std::find(_targetAllList.begin(), _targetAllList.end(), instanceID) != _targetAllList.end();
  hud->SetTargetMonster(listed ? std::optional<std::int64_t>(instanceID) : std::nullopt);
}

bool UIHUDInstantMazeMonsterInfo::IsShow() const { return sceneObject()->activeInHierarchy(); }

void UIHUDInstantMazeMonsterInfo::ClearSelectedFrameAll() {
  for (Row& row : _rows) {
    if (row.frame) row.frame->sceneObject()->SetActive(false);
  }
}

void UIHUDInstantMazeMonsterInfo::OnClickMonster(std::int64_t actorId) {
  if (!MirelActorManager::GetActor(actorId)) return;
  SelectedItem = actorId;
  HudFace::Get().ShowSelectActorInfo(actorId);
  SourceDungeonInfo::Get().SetPickActor(actorId).Update();
}

void UIHUDInstantMazeMonsterInfo::OnChangeHp(std::int64_t instanceId, std::int64_t cur, std::int64_t max) {
  if (!IsShow()) return;
  const auto it = std::find(_targetAllList.begin(), _targetAllList.end(), instanceId);
  if (it == _targetAllList.end()) return;
  const MirelActor* actor = MirelActorManager::GetActor(instanceId);
  if (cur >= 1 && actor && !actor->IsDead()) {
    (void)max;
    return;
  }
  if (instanceId == _selectedInstantID) {
    SelectedItem.reset();
    SourceDungeonInfo::Get().SetPickActor(std::nullopt).Update();
    if (UIHUDInstantMaze* hud = UIHUDInstantMaze::Get()) hud->SetTargetMonster(std::nullopt);
  }
  ResetTarget(instanceId);
  _targetAllList.erase(std::find(_targetAllList.begin(), _targetAllList.end(), instanceId));
  Refresh();
}

// Only this list's own listener leaves the actor.
void UIHUDInstantMazeMonsterInfo::ResetTarget(std::int64_t actorId) {
  const auto token = _hpTokens.find(actorId);
  if (token == _hpTokens.end()) return;
  if (MirelActor* actor = MirelActorManager::GetActor(actorId)) actor->PlayerData().EventChangeHp2.Remove(token->second);
  _hpTokens.erase(token);
}
