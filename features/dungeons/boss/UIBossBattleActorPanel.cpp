/*
 * Merges the boss ids and the player ids of a fight into one ordered list and draws it through
 * recycled rows. Each status setter updates its own source list, then rebuilds the merged list and
 * refreshes the view. The rebuild also moves the HP listeners from the old ids to the new ones. An
 * actor's position in the merged list links it to its row, both when a row is filled and when an
 * HP event arrives. Target changes redraw only the selection frames.
 */
#include "features/dungeons/boss/UIBossBattleActorPanel.h"

#include <algorithm>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/control_content.pb.h"
#include "services/ActorsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"

namespace {

// An id without actor info counts as no player, so it is sorted to the front with the bosses.
bool IsPlayer(std::int64_t id) {
  const std::optional<MirelActorInfo> info = ActorsFace::Get().GetActor(id);
  return info && info->actorTypeValue == UIBossBattleListItem::kPlayerActorType;
}

}  // namespace

UIBossBattleActorPanel* UIBossBattleActorPanel::Of(engine::SceneObject& panel) {
  if (auto* existing = panel.GetComponent<UIBossBattleActorPanel>()) return existing;
  auto* p = panel.AddComponent<UIBossBattleActorPanel>();
  engine::Transform* content = nullptr;
  p->_scrollRect =
      UiParts::ListArea(panel.transform(), "_scrollRect", {300, 200}, {0, 0}, UiParts::Flow::Down, &content);
  UIBossBattleListItem* row = UIBossBattleListItem::Build(panel.transform(), kRowTemplate);
  row->sceneObject()->SetActive(false);
  p->_rowTemplate = row->sceneObject();
  return p;
}

void UIBossBattleActorPanel::Fill(std::vector<std::int64_t>& entries, const std::vector<std::int64_t>& ids) {
  entries.clear();
  for (const std::int64_t id : ids) {
    // Unknown ids and repeats are dropped, and the order of first appearance is kept: 11, 12, 11,
    // 404 becomes 11, 12 when 404 is not a known actor.
    if (ActorsFace::Get().HasActor(id) && std::find(entries.begin(), entries.end(), id) == entries.end()) {
      entries.push_back(id);
    }
  }
}

void UIBossBattleActorPanel::SetDungeonPlayerStatus(const KVNF::PCControlTTowerDungeon* state) {
  std::vector<std::int64_t> ids;
  // A null state gives no ids and so empties the player list.
  if (state) ids.assign(state->selected_players().begin(), state->selected_players().end());
  Fill(_bossBattlePCActorDic, ids);
  SetActorListFromDictionary();
  Refresh();
}

void UIBossBattleActorPanel::SetDungeonBossStatus(const std::vector<KVNF::PCControlFixActor>& fixActors) {
  // An empty list means no news of the bosses, not that they are gone: the ones already known
  // stay.
  if (!fixActors.empty()) {
    std::vector<std::int64_t> ids;
    for (const KVNF::PCControlFixActor& fix : fixActors) ids.push_back(fix.aid());
    Fill(_bossBattleBossActorDic, ids);
  }
  SetActorListFromDictionary();
  Refresh();
}

// Only the two source lists are emptied. The merged list, its rows and its HP listeners stay until
// a later status brings at least one known actor.
void UIBossBattleActorPanel::ResetDungeonPlayerData() {
  _bossBattleBossActorDic.clear();
  _bossBattlePCActorDic.clear();
}

void UIBossBattleActorPanel::SetActorListFromDictionary() {
  if (_bossBattleBossActorDic.empty() && _bossBattlePCActorDic.empty()) return;
  // The old listeners are released while the list still names their actors; once it is cleared,
  // the ids to release would be lost.
  for (const std::int64_t id : _bossBattleActorList) StopListening(id);
  _bossBattleActorList.clear();
  if (_scrollListView) _scrollListView->MakeList(0);
  _isExistBoss = !_bossBattleBossActorDic.empty();
  // The bosses are taken first, so an id found in both source lists appears once, at its boss
  // position.
  for (const auto* dic : {&_bossBattleBossActorDic, &_bossBattlePCActorDic}) {
    for (const std::int64_t id : *dic) {
      if (std::find(_bossBattleActorList.begin(), _bossBattleActorList.end(), id) != _bossBattleActorList.end()) {
        continue;
      }
      _bossBattleActorList.push_back(id);
      Listen(id);
    }
  }
  // This moves a player who came in among the fixed actors behind the non-players without
  // disturbing the order inside either group: player 11, boss 90, player 12 becomes 90, 11, 12.
  std::stable_partition(_bossBattleActorList.begin(), _bossBattleActorList.end(),
                        [](std::int64_t id) { return !IsPlayer(id); });
}

void UIBossBattleActorPanel::Refresh() {
  if (!_scrollListView) {
    engine::ScrollRect* area = _scrollRect.Get();
    engine::SceneObject* cell = _rowTemplate.Get();
    // Without a scroll area or a template no list is made, and the next refresh tries again.
    if (!area || !cell) return;
    engine::Ref<UIBossBattleActorPanel> self(this);
    _scrollListView = RecyclingRows::Vertical<UIBossBattleListItem>(
        area, cell,
        [self](int position, UIBossBattleListItem* row) {
          if (UIBossBattleActorPanel* panel = self.Get()) panel->FillRow(position, row);
        },
        {.clone = [](engine::Transform* parent) {
          return UIBossBattleListItem::Build(parent, kRowTemplate)->sceneObject();
        }});
    // The first list is made with a fixed number of positions. With three actors listed, FillRow
    // leaves a row for any of the positions 3 to 9 inactive.
    _scrollListView->MakeList(kFirstItemCount);
    return;
  }
  _scrollListView->MakeList(static_cast<int>(_bossBattleActorList.size()));
  _scrollListView->Refresh();
}

void UIBossBattleActorPanel::FillRow(int position, UIBossBattleListItem* row) {
  if (!row) return;
  const bool listed = position >= 0 && position < static_cast<int>(_bossBattleActorList.size());
  row->sceneObject()->SetActive(listed);
  if (!listed) return;
  const std::int64_t id = _bossBattleActorList[static_cast<std::size_t>(position)];
  // With one boss, position 0 gets number 0 and the first player gets 1; without a boss, position
  // 0 itself gets 1.
  row->SetData(DisplayNumber(position), id);
  const bool selected = id == SelectedInstanceId;
  row->SetSelectedFrame(selected);
  if (selected) {
    SelectedItem = row;
  } else if (SelectedItem.Get() == row) {
    SelectedItem = nullptr;  // the recycled row now shows another actor
  }
  row->SetOnClickListener([](UIBossBattleListItem*) {});
}

void UIBossBattleActorPanel::OnEventChangeHpListener(std::int64_t instanceId, std::int64_t /*prev*/, std::int64_t cur,
                                                     std::int64_t max) {
  // A hidden panel ignores the change but keeps its listener, so a bar keeps its old value until
  // its row is filled again or the next change arrives while shown.
  if (!sceneObject()->activeInHierarchy()) return;
  const auto it = std::find(_bossBattleActorList.begin(), _bossBattleActorList.end(), instanceId);
  if (it == _bossBattleActorList.end()) {
    StopListening(instanceId);
    return;
  }
  const int position = static_cast<int>(it - _bossBattleActorList.begin());
  UIBossBattleListItem* row = Row(position);
  // The row may be out of view, or may carry the number of another position; in both cases its bar
  // is left alone.
  if (row && row->Index() == DisplayNumber(position)) row->SetHp(cur, max);
}

// Each listed actor is heard through a token of its own: the actor's HP
// event keeps its other listeners, which one slot would take from them.
void UIBossBattleActorPanel::Listen(std::int64_t instanceId) {
  // A second listener for the same actor would overwrite the stored token, and the first could
  // then no longer be stopped.
  if (_hpListens.count(instanceId) > 0) return;
  engine::Ref<UIBossBattleActorPanel> self(this);
  const std::uint64_t listenId = ActorsFace::Get().ListenHp(
      instanceId, [self](std::int64_t id, std::int64_t prev, std::int64_t cur, std::int64_t max) {
        if (UIBossBattleActorPanel* panel = self.Get()) panel->OnEventChangeHpListener(id, prev, cur, max);
      });
  // A zero id means that no listener was made, so nothing is stored and IsListening stays false.
  if (listenId != 0) _hpListens[instanceId] = listenId;
}

void UIBossBattleActorPanel::StopListening(std::int64_t instanceId) {
  const auto it = _hpListens.find(instanceId);
  if (it == _hpListens.end()) return;
  // The entry is erased even when the actors service is already gone. The loop in OnDestroy counts
  // on that to come to an end.
  if (FaceSlot<ActorsFace>::IsProvided()) ActorsFace::Get().StopListenHp(instanceId, it->second);
  _hpListens.erase(it);
}

void UIBossBattleActorPanel::OnEnable() {
  if (_targetToken || !FaceSlot<ActorsFace>::IsProvided()) return;
  engine::Ref<UIBossBattleActorPanel> self(this);
  _targetToken = ActorsFace::Get().AddSelectedTargetListener([self](std::int64_t selected) {
    if (UIBossBattleActorPanel* panel = self.Get()) panel->OnChangeSelectedTarget(selected);
  });
}

void UIBossBattleActorPanel::OnDisable() {
  if (!_targetToken) return;
  if (FaceSlot<ActorsFace>::IsProvided()) ActorsFace::Get().RemoveSelectedTargetListener(_targetToken);
  // An empty token is what lets the next OnEnable subscribe again.
  _targetToken = {};
}

// A chosen target redraws the frames of the shown rows; a reset hides the
// selected row's frame.
void UIBossBattleActorPanel::OnChangeSelectedTarget(std::int64_t selected) {
  if (selected == -1) {
    if (UIBossBattleListItem* row = SelectedItem.Get()) row->SetSelectedFrame(false);
    return;
  }
  // Beyond telling a reset apart, the event's id is not used: the frame goes to the row that holds
  // SelectedInstanceId.
  SelectedItem = nullptr;
  for (int position = 0; position < static_cast<int>(_bossBattleActorList.size()); ++position) {
    UIBossBattleListItem* row = Row(position);
    // An inactive row may still hold the id of an actor it showed before, so it is passed over.
    if (!row || !row->sceneObject()->activeSelf()) continue;
    const bool framed = row->InstanceId() == SelectedInstanceId;
    row->SetSelectedFrame(framed);
    // The framed row is the one a later reset takes the frame from.
    if (framed) SelectedItem = row;
  }
}

void UIBossBattleActorPanel::Show() { sceneObject()->SetActive(true); }

void UIBossBattleActorPanel::Hide() { sceneObject()->SetActive(false); }

// This is also false when the panel itself is active but a parent is hidden.
bool UIBossBattleActorPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }

void UIBossBattleActorPanel::OnDestroy() {
  // Called directly in case the panel is destroyed while enabled; if the token is already cleared,
  // it does nothing.
  OnDisable();
  while (!_hpListens.empty()) StopListening(_hpListens.begin()->first);
  _scrollListView.reset();
}
