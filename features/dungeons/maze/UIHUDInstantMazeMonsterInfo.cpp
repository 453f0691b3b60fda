/*
 * Keeps a vector of actor ids and draws it through a recycling list view, with one hit-point
 * listener token per id. Monsters enter through SetAddMonsterActor and leave through OnChangeHp or
 * ClearTargetList, and ResetTarget gives back the listener each time. A touched row writes the
 * pick to the run state; the pick then comes back through the subscription, which sets the
 * selected id, moves the frame and tells the HUD its target. The vector's order is the row order,
 * so a change to it has to be followed by Refresh.
 */
#include "features/dungeons/maze/UIHUDInstantMazeMonsterInfo.h"

#include <algorithm>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "data/rows/GameNpcType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "features/dungeons/maze/InstantMazeMain.h"
#include "features/dungeons/maze/UIHUDInstantMaze.h"
#include "features/dungeons/maze/UIHUDInstantMazeFocusTarget.h"
#include "input/MirelPlay.h"
#include "input/MirelPlayCursor.h"
#include "services/HudFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/field/UINearTargetListItem.h"
#include "ui/widgets/controls/UICommonLoopListView.h"

using Data::InstantMaze::DungeonInfo::SourceDungeonInfo;
using Data::InstantMaze::DungeonInfo::TargetDungeonInfo;
using Data::InstantMaze::DungeonInfo::UpdateType;

namespace {

// Build multiplies this by kRowsInView for both the root and the scroll area, so the two stay the
// same height: 56 by 7 rows gives 392.
constexpr float kRowHeight = 56.0f;

// An actor without an NPC type counts as no mob, so it never enters the list.
bool IsMob(const MirelActor& actor) {
  const auto& npcType = actor.NpcType();
  return npcType && npcType->searchListTab.str() == "mob";
}

}  // namespace

UIHUDInstantMazeMonsterInfo* UIHUDInstantMazeMonsterInfo::Build(engine::Transform* parent) {
  // Right of the field, under the minimap.
  engine::SceneObject* root =
      UiParts::Rect(parent, "uiviewMonsterInfo", {300, kRowHeight * kRowsInView}, {480, -110});
  auto* list = root->AddComponent<UIHUDInstantMazeMonsterInfo>();
  engine::SceneObject* area = UiParts::Rect(root->transform(), "scrollViewMonsterList", {300, kRowHeight * kRowsInView});
  list->_scrollViewMonsterList =
      UICommonLoopListView::Make(*area, UINearTargetListItem::kTemplateName, [](engine::Transform* p) {
        engine::SceneObject* row = UINearTargetListItem::Build(p);
        // The list view hands rows to DrawRow as RecyclingListItem, so a row built without that
        // component gets one here.
        if (!row->GetComponent<engine::RecyclingListItem>()) row->AddComponent<engine::RecyclingListItem>();
        return row;
      });
  return list;
}

// The token doubles as the subscribed flag. Subscribing twice would overwrite the first token and
// leave that subscription with nothing to remove it by.
void UIHUDInstantMazeMonsterInfo::OnEnable() {
  if (_subscription) return;
  _subscription = TargetDungeonInfo::Subscribe([this](TargetDungeonInfo& t) { UpdateDungeonInfoData(t); }, true);
}

void UIHUDInstantMazeMonsterInfo::OnDisable() {
  if (!_subscription) return;
  TargetDungeonInfo::Unsubscribe(*_subscription);
  _subscription.reset();
}

// OnDisable may already have run, in which case the empty token makes it return at once. The
// hit-point listeners are not tied to enabling and capture this directly, so they have to come off
// here.
void UIHUDInstantMazeMonsterInfo::OnDestroy() {
  OnDisable();
  for (const std::int64_t id : _targetAllList) ResetTarget(id);
  _targetAllList.clear();
}

void UIHUDInstantMazeMonsterInfo::SetAddMonsterActor(std::int64_t addActor) {
  MirelActor* actor = MirelActorManager::GetActor(addActor);
  if (!actor || !IsMob(*actor)) return;
  // Duplicates are turned away before the listener is added. A second Add for the same id would
  // replace its token in the map, and the first listener could no longer be removed.
  if (std::find(_targetAllList.begin(), _targetAllList.end(), addActor) != _targetAllList.end()) return;
  _targetAllList.push_back(addActor);
  _hpTokens[addActor] = actor->PlayerData().EventChangeHp2.Add(
      [this](std::int64_t id, std::int64_t cur, std::int64_t max) { OnChangeHp(id, cur, max); });
  Refresh();
}

// SelectedItem is emptied first and set again by DrawRow when it draws the row of the selected id,
// so it stays empty while that row is not drawn.
void UIHUDInstantMazeMonsterInfo::Refresh() {
  SelectedItem.reset();
  engine::Ref<UIHUDInstantMazeMonsterInfo> self(this);
  UICommonLoopListView::Show(_scrollViewMonsterList.Get(), static_cast<int>(_targetAllList.size()),
                      [self](engine::RecyclingListItem* row, int index) {
                        UIHUDInstantMazeMonsterInfo* list = self.Get();
                        if (list && row) list->DrawRow(*row, index);
                      });
}

void UIHUDInstantMazeMonsterInfo::DrawRow(engine::RecyclingListItem& item, int index) {
  if (index < 0 || index >= static_cast<int>(_targetAllList.size())) return;
  auto* row = item.sceneObject()->GetComponent<UINearTargetListItem>();
  MirelActor* actor = MirelActorManager::GetActor(_targetAllList[static_cast<std::size_t>(index)]);
  if (!row || !actor) return;
  // A row object is reused for different monsters as the list scrolls, so everything it shows is
  // set again on each draw, including the frame when it is off and the icons when they are blank.
  row->SetData(index, index + 1, actor);
  const bool selected = actor->InstanceID() == _selectedInstantID;
  row->SetSelectedFrame(selected);
  row->SetQuestIcon(std::string(), 0);
  row->SetNPCIcon(std::string());
  if (selected) SelectedItem = actor->InstanceID();
  engine::Ref<UIHUDInstantMazeMonsterInfo> self(this);
  // The handler reads the id from the tapped row at the time of the touch instead of capturing the
  // actor drawn here.
  row->SetOnClickListener([self](UINearTargetListItem* tapped) {
    UIHUDInstantMazeMonsterInfo* list = self.Get();
    if (list && tapped) list->OnClickMonster(tapped->InstanceId);
  });
}

// An index outside the list, a missing view and an item that is not shown all give null, so
// callers test the result before use.
UINearTargetListItem* UIHUDInstantMazeMonsterInfo::ShownRow(int index) const {
  const UICommonLoopListView* list = _scrollViewMonsterList.Get();
  engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  engine::RecyclingListItem* item =
      view && index >= 0 && index < static_cast<int>(_targetAllList.size()) ? view->GetShownItemByItemIndex(index)
                                                                           : nullptr;
  return item ? item->sceneObject()->GetComponent<UINearTargetListItem>() : nullptr;
}

std::vector<UINearTargetListItem*> UIHUDInstantMazeMonsterInfo::CreatedRows() const {
  std::vector<UINearTargetListItem*> rows;
  const UICommonLoopListView* list = _scrollViewMonsterList.Get();
  engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  if (!view) return rows;
  for (engine::RecyclingListItem* item : view->createdItems()) {
    if (auto* row = item->sceneObject()->GetComponent<UINearTargetListItem>()) rows.push_back(row);
  }
  return rows;
}

// The listeners are released while the ids are still known, since ResetTarget finds each token by
// id. The selected id is kept, so the picked monster is framed again if it is added back.
void UIHUDInstantMazeMonsterInfo::ClearTargetList() {
  for (const std::int64_t id : _targetAllList) ResetTarget(id);
  _targetAllList.clear();
  SelectedItem.reset();
  Refresh();
}

void UIHUDInstantMazeMonsterInfo::Clear() {
  // ClearTargetList keeps this id. Without the reset, a monster added later under the same id
  // would be drawn as selected.
  _selectedInstantID = -1;
  ClearTargetList();
}

void UIHUDInstantMazeMonsterInfo::UpdateDungeonInfoData(TargetDungeonInfo& target) {
  // Other kinds of update leave the list alone. A missing pick is stored as 0.
  if (target.CurUpdateType != UpdateType::PickActor) return;
  _selectedInstantID = target.CurPickActor.value_or(0);
  RefreshMonsterList();
}

// Moves the frame on the rows that already exist without redrawing the list. An id of 0 means no
// pick: it frames no row, even one whose own id is 0.
void UIHUDInstantMazeMonsterInfo::RefreshMonsterList() {
  const TargetDungeonInfo* run = Data::InstantMaze::Main::DungeonInfo();
  const std::int64_t id = run && run->CurPickActor ? *run->CurPickActor : 0;
  for (UINearTargetListItem* row : CreatedRows()) row->SetSelectedFrame(id != 0 && row->InstanceId == id);
  UpdateTargetMonster(id);
}

// The pick can be an actor that is not in this list. The HUD then gets an empty target, so it
// shows listed monsters only.
void UIHUDInstantMazeMonsterInfo::UpdateTargetMonster(std::int64_t instanceID) {
  UIHUDInstantMaze* hud = UIHUDInstantMaze::Get();
  if (!hud) return;
  const bool listed = std::find(_targetAllList.begin(), _targetAllList.end(), instanceID) != _targetAllList.end();
  hud->SetTargetMonster(listed ? std::optional<std::int64_t>(instanceID) : std::nullopt);
}

bool UIHUDInstantMazeMonsterInfo::IsShow() const { return sceneObject()->activeInHierarchy(); }

void UIHUDInstantMazeMonsterInfo::ClearSelectedFrameAll() {
  for (UINearTargetListItem* row : CreatedRows()) row->SetSelectedFrame(false);
}

// A row can outlive its actor, so a touch on one whose actor is gone does nothing. The selected id
// is not set here; it follows when the run state reports the pick.
void UIHUDInstantMazeMonsterInfo::OnClickMonster(std::int64_t actorId) {
  if (!MirelActorManager::GetActor(actorId)) return;
  SelectedItem = actorId;
  HudFace::Get().ShowSelectActorInfo(actorId);
  SourceDungeonInfo::Get().SetPickActor(actorId).Update();
  MirelPlay* play = MirelPlay::IsInatance() ? MirelPlay::Instance() : nullptr;
  if (MirelPlayCursor* cursor = play ? play->PlayCursor() : nullptr)
    cursor->ShowSelectCursor(actorId, MirelPlayCursor::SelectActorType::Enemy);
}

void UIHUDInstantMazeMonsterInfo::OnChangeHp(std::int64_t instanceId, std::int64_t cur, std::int64_t max) {
  if (!IsShow()) return;
  const auto it = std::find(_targetAllList.begin(), _targetAllList.end(), instanceId);
  if (it == _targetAllList.end()) return;
  const MirelActor* actor = MirelActorManager::GetActor(instanceId);
  // With 350 of 1000 points left the row is updated in place, or nothing is drawn if it is
  // scrolled out of view. At 0, or when the actor is dead or gone, the code below takes the
  // monster off the list.
  if (cur >= 1 && actor && !actor->IsDead()) {
    if (UINearTargetListItem* row = ShownRow(static_cast<int>(it - _targetAllList.begin()))) row->SetHp(cur, max);
    return;
  }
  // The picked monster gives up the pick in the run state and in the HUD as well, so neither keeps
  // pointing at a monster that has left the list.
  if (instanceId == _selectedInstantID) {
    SelectedItem.reset();
    SourceDungeonInfo::Get().SetPickActor(std::nullopt).Update();
    if (UIHUDInstantMaze* hud = UIHUDInstantMaze::Get()) hud->SetTargetMonster(std::nullopt);
  }
  ResetTarget(instanceId);
  _targetAllList.erase(std::find(_targetAllList.begin(), _targetAllList.end(), instanceId));
  // The rows behind the removed one move up and need new numbers: when the second of three
  // monsters goes, the third takes index 1 and number 2.
  Refresh();
}

// Only this list's own listener leaves the actor; its plate gives up the
// target look.
void UIHUDInstantMazeMonsterInfo::ResetTarget(std::int64_t actorId) {
  const auto token = _hpTokens.find(actorId);
  // No token means the actor was already released, so a repeated call does nothing. If the actor
  // itself is gone there is no listener to take off, and only the token is dropped.
  if (token == _hpTokens.end()) return;
  if (MirelActor* actor = MirelActorManager::GetActor(actorId)) {
    actor->PlayerData().EventChangeHp2.Remove(token->second);
    UIHUDInstantMazeFocusTarget::ReleasePlate(*actor);
  }
  _hpTokens.erase(token);
}
