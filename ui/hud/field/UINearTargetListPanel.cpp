/*
 * Searches for actors around the player, numbers them, and shows the numbers both in a recycling
 * list and on the actors' head plates. FindTargets drives a search: it locks the tabs, clears the
 * old result, collects and sorts the targets, then calls Refresh to write plates and rows. Numbers
 * in _targetOrder are looked up by the index of the actor in _targetAllList, and _hpTokens holds
 * one HP subscription per instance id. HP events then update a row or drop its target, while
 * selection events move the selected frame. ClearTargetList undoes the plates and subscriptions
 * and runs before each search and whenever the panel is hidden.
 */
#include "ui/hud/field/UINearTargetListPanel.h"

#include <algorithm>
#include <cmath>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTargetChange.h"
#include "actor/MirelControlActor.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/look/MirelModelLooks.h"
#include "core/play/MirelPlayScene.h"
#include "data/rows/GameActionMenuData.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "input/Pick3DObject.h"
#include "net/connector/records/channel.pb.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "services/PvpFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/field/NpcQuestRanking.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "ui/hud/field/UINearTargetListItem.h"
#include "ui/hud/menu/HudMenuParts.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "util/CompositeFormat.h"

namespace {

// Has to match the number of name keys InitControl gives the tabs.
constexpr int kUINearTargetListPanelTabCount = 4;

// The type must have its searchList flag set as well as carry this tab name.
bool Tab(const std::shared_ptr<GameNpcType>& npcType, std::string_view tab) {
  return npcType && npcType->searchList && npcType->searchListTab.str() == tab;
}

bool Offers(UINearTargetListPanel::TargetType type, UINearTargetListPanel::TargetType kind) {
  return type == UINearTargetListPanel::TargetType::ALL || type == kind;
}

// Distances cut to whole ten-thousandths, as the list compares them.
int CutDistance(const MirelActor& actor, const MirelActor& self) {
  // A distance of 1.23456 becomes 12345. Targets that fall in the same step compare equal and keep
  // their search order in the stable sort.
  return static_cast<int>(engine::Vector3::Distance(actor.Position(), self.Position()) * 10000.0f);
}

}  // namespace

UINearTargetListPanel* UINearTargetListPanel::Build(engine::SceneObject& root) {
  UINearTargetListPanel* panel = root.AddComponent<UINearTargetListPanel>();
  engine::Transform* t = root.transform();
  panel->_sortCatagoryTab = HudMenuParts::Tabs("sortCatagoryTab", t, kUINearTargetListPanelTabCount, 80.0f);
  engine::RectTransform::Of(panel->_sortCatagoryTab->sceneObject())->SetAnchoredPosition({0, 150});
  engine::SceneObject* scroll = UiParts::Rect(t, "scrollListView", {320, 260});
  panel->_scrollListView = RecyclingRows::List(*scroll);
  panel->_scrollRect = scroll->GetComponent<engine::ScrollRect>();
  return panel;
}

void UINearTargetListPanel::Awake() { InitControl(); }

// Called from Awake, Show, FindTargets and Refresh, so whichever comes first does the wiring. The
// flag keeps the listeners from being added twice.
void UINearTargetListPanel::InitControl() {
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UINearTargetListPanel> self(this);
  if (UICatagoryTab* tabs = _sortCatagoryTab.Get()) {
    tabs->SetTabNamesKey({"searchUI_ALL", "searchUI_NPC", "searchUI_PC", "searchUI_MON"})
        ->SetValueChangedEvent([self](int index) {
          if (UINearTargetListPanel* panel = self.Get()) panel->OnChangeCatagoryTab(index);
        })
        ->Apply();
    tabs->AddOnClickTabListener([self](int index, bool isOn) {
      if (UINearTargetListPanel* panel = self.Get()) panel->OnClickCatagoryTab(index, isOn);
    });
  }
  // Stays subscribed until OnDestroy, unlike the selection event, which is held only while the
  // panel is enabled.
  _playStartToken = MirelPlayScene::EventPlayStartRes().Add([self](const KVNF::sc_channel_playstart_res& res) {
    if (UINearTargetListPanel* panel = self.Get()) panel->EventPlayStartResListener(res);
  });
}

// A panel destroyed while shown leaves the top bar's hide all the same.
UINearTargetListPanel::~UINearTargetListPanel() { UIContentsTopbar::RemoveSubLayerPanel(this); }

void UINearTargetListPanel::OnEnable() {
  const engine::Ref<UINearTargetListPanel> self(this);
  // Removing the old token first keeps a repeated enable from leaving two subscriptions.
  MirelActorTargetChange::EventChangeSelectedAID().Remove(_selectedToken);
  _selectedToken = MirelActorTargetChange::EventChangeSelectedAID().Add([self](std::int64_t selected) {
    if (UINearTargetListPanel* panel = self.Get()) panel->OnChangeSelectedAID(selected);
  });
  // The list stands in the minimap, not on the contents canvas: it joins the
  // contents top bar's hide while it is shown.
  UIContentsTopbar::AddSubLayerPanel(this);
}

// Emptying the list here means a disabled panel keeps no HP subscriptions and leaves no numbers on
// the head plates.
void UINearTargetListPanel::OnDisable() {
  UIContentsTopbar::RemoveSubLayerPanel(this);
  MirelActorTargetChange::EventChangeSelectedAID().Remove(_selectedToken);
  _selectedToken = {};
  ClearTargetList();
}

void UINearTargetListPanel::OnDestroy() {
  MirelPlayScene::EventPlayStartRes().Remove(_playStartToken);
  if (UICatagoryTab* tabs = _sortCatagoryTab.Get()) tabs->AllRemoveClickTabListener();
}

void UINearTargetListPanel::Show() {
  InitControl();
  sceneObject()->SetActive(true);
}

// Ends a running search by hand. If _isSearching stayed set, FindTargets would refuse to start
// after the panel is shown again, until the projector reported its end.
void UINearTargetListPanel::Hide() {
  ClearTargetList();
  sceneObject()->SetActive(false);
  _isSearching = false;
  SetSortTagoryTabLock(false);
}

bool UINearTargetListPanel::IsShow() const { return sceneObject()->activeSelf(); }

std::int64_t UINearTargetListPanel::SelectedInstanceId() const { return MirelActorTargetChange::GetSelectedAID(); }

void UINearTargetListPanel::SetSortTagoryTabLock(bool isLock) {
  if (UICatagoryTab* tabs = _sortCatagoryTab.Get()) tabs->SetAllToggleInteractable(!isLock);
}

void UINearTargetListPanel::OnClickCatagoryTab(int /*index*/, bool isOn) {
  // The tab being switched off is ignored, so that only the one turned on starts a search.
  if (isOn) FindTargets();
}

// Drops the targets of the earlier play session and redraws the list empty; it does not start a
// new search.
void UINearTargetListPanel::EventPlayStartResListener(const KVNF::sc_channel_playstart_res& /*res*/) {
  ClearTargetList();
  Refresh();
}

// ---- the search ----

void UINearTargetListPanel::FindTargets() {
  InitControl();
  // A second request during a search is dropped, not queued. Without a control actor there is no
  // point to search from, and returning before the lock keeps the tabs usable.
  if (_isSearching || !MirelControlActor::Get()) return;
  _isSearching = true;
  SetSortTagoryTabLock(true);
  const engine::Ref<UINearTargetListPanel> self(this);
  // The projector's end only unlocks the tabs and the next search. The targets below are collected
  // at once, without waiting for it.
  CombatFace::Get().PlayTargetSearchingProjector([self] {
    if (UINearTargetListPanel* panel = self.Get()) panel->OnSearchFinished();
  });
  // Must come before SearchTargetType, which appends to _targetOrder and _hpTokens; clearing
  // afterwards would wipe the new entries.
  ClearTargetList();
  for (MirelActor* actor : SearchTargetType(_curTarget)) _targetAllList.emplace_back(actor);
  SortTargets();
  Refresh();
}

void UINearTargetListPanel::OnSearchFinished() {
  _isSearching = false;
  SetSortTagoryTabLock(false);
}

// Collects the listed actors and, for each one, adds a number, starts its twinkle and subscribes
// to its HP. It does not fill _targetAllList; FindTargets does that with the result.
std::vector<MirelActor*> UINearTargetListPanel::SearchTargetType(TargetType targetType) {
  std::vector<MirelActor*> found;
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return found;
  const std::vector<MirelActor*> actors = MirelActorManager::GetActorValueList();
  for (MirelActor* actor : actors) {
    if (!actor || !IsListed(*actor, targetType, *self)) continue;
    found.push_back(actor);
    _targetOrder.push_back(static_cast<int>(found.size()));
    if (auto* looks = actor->sceneObject()->GetComponent<MirelModelLooks>()) looks->PlayTargetSearchingTwincle();
    Listen(*actor);
    // The limit cuts in the actor manager's order, before SortTargets has compared any distances.
    if (static_cast<int>(found.size()) >= LimitCount) break;
  }
  return found;
}

// Decides whether an actor belongs under the chosen tab. The first two checks reject for every
// tab; after them, the first matching kind accepts. ALL accepts what any single tab would.
bool UINearTargetListPanel::IsListed(MirelActor& actor, TargetType targetType, MirelActor& self) const {
  const MirelActorHeadInfo* head = MirelActorHeadInfo::Find(actor);
  // Dead, groggy or spawning actors are left out unless their head info says they can be rescued.
  if ((actor.IsDeadOrGrrogy() || actor.IsSpawning()) && !(head && head->IsPossibleRescue())) return false;
  const std::shared_ptr<GameNpcType>& npcType = actor.NpcType();
  if (!npcType || npcType->searchListTab.empty() || !self.IsInBattleSight(actor)) return false;
  if (Offers(targetType, TargetType::NPC) && Tab(npcType, "npc")) return true;
  if (Offers(targetType, TargetType::MONSTER) && Tab(npcType, "mob")) return true;
  // The player's own actor never lists itself.
  if (Offers(targetType, TargetType::PC) && &actor != &self && Tab(npcType, "pc")) return true;
  // A stone monster whose tab did not match above can still be listed under NPC or ALL, depending
  // on who owns it.
  if (!Offers(targetType, TargetType::NPC) || npcType->npcTypeGroup != GameNpcType::TYPE_GROUP_STONE_MONSTER)
    return false;
  MirelActor* owner = nullptr;
  if (!actor.TryGetOwnerActor(owner) || !owner || owner == &self) return false;
  const bool playerOwner = owner->NpcType() && owner->NpcType()->npcTypeGroup == GameNpcType::TYPE_GROUP_PLAYER;
  // The owner must be another player whom the control actor may attack. The control actor exists
  // here because SearchTargetType returns early without one.
  return playerOwner && MirelControlActor::Get()->IsAttackAblePC(*owner);
}

void UINearTargetListPanel::Listen(MirelActor& actor) {
  const engine::Ref<UINearTargetListPanel> self(this);
  auto& event = actor.PlayerData().EventChangeHp;
  // An earlier subscription for the same id is removed before its token is overwritten; otherwise
  // it could no longer be removed and HP changes would be handled twice.
  if (auto it = _hpTokens.find(actor.InstanceID()); it != _hpTokens.end()) event.Remove(it->second);
  _hpTokens[actor.InstanceID()] =
      event.Add([self](std::int64_t id, std::int64_t prev, std::int64_t cur, std::int64_t max) {
        if (UINearTargetListPanel* panel = self.Get()) panel->OnEventChangeHpListener(id, prev, cur, max);
      });
}

// Orders the targets: during a normal tutorial its actor first, then players, then the rest.
// Players go by higher level and then higher Fp, so level 50 stands before level 40 whatever their
// Fp. The others go from near to far.
void UINearTargetListPanel::SortTargets() {
  MirelControlActor* self = MirelControlActor::Get();
  const bool tutorial = TutorialsFace::Get().IsPlayingNormal();
  auto before = [self, tutorial](const engine::Ref<MirelActor>& a, const engine::Ref<MirelActor>& b) {
    const MirelActor* first = a.Get();
    const MirelActor* second = b.Get();
    // Vanished actors sink to the end, and two of them count as equal, which keeps the comparison
    // consistent for the sort.
    if (!first || !second) return first != nullptr && second == nullptr;
    if (tutorial) {
      const bool firstKey = first->ActorData() && first->ActorData()->key == kTutorialActorKey;
      const bool secondKey = second->ActorData() && second->ActorData()->key == kTutorialActorKey;
      if (firstKey != secondKey) return firstKey;
    }
    const bool firstPc = first->IsActorType(ActorType::PC);
    const bool secondPc = second->IsActorType(ActorType::PC);
    if (firstPc != secondPc) return firstPc;
    if (firstPc) {
      const MirelPlayerData& one = first->PlayerData();
      const MirelPlayerData& other = second->PlayerData();
      if (one.Level() != other.Level()) return one.Level() > other.Level();
      return one.Fp() > other.Fp();
    }
    // Without a control actor nothing compares as nearer, so the search order stands.
    return self && CutDistance(*first, *self) < CutDistance(*second, *self);
  };
  std::stable_sort(_targetAllList.begin(), _targetAllList.end(), before);
  // Numbers follow the sorted positions from 1. This happens here and not in Refresh, so a target
  // dropped later does not renumber the rest.
  for (std::size_t i = 0; i < _targetOrder.size(); ++i) _targetOrder[i] = static_cast<int>(i) + 1;
}

// ---- the rows ----

void UINearTargetListPanel::Refresh() {
  InitControl();
  // Runs before the list is shown, because it removes vanished actors and the row count is taken
  // from what remains.
  SetTargetsNickname();
  const engine::Ref<UINearTargetListPanel> self(this);
  RecyclingRows::Show(
      _scrollListView.Get(), UINearTargetListItem::kTemplateName,
      [](engine::Transform* parent) { return UINearTargetListItem::Build(parent); },
      static_cast<int>(_targetAllList.size()), [self](engine::RecyclingListItem* row, int index) {
        if (UINearTargetListPanel* panel = self.Get()) panel->OnItemUpdate(*row, index);
      });
}

void UINearTargetListPanel::SetTargetsNickname() {
  std::erase_if(_targetAllList, [](const engine::Ref<MirelActor>& actor) {
    return !actor.Get() || actor->InstanceID() == -1;
  });
  for (std::size_t i = 0; i < _targetAllList.size(); ++i) {
    MirelActor& actor = *_targetAllList[i];
    MirelActorHeadInfo* head = MirelActorHeadInfo::Find(actor);
    if (!head) continue;
    // A plate that is off is set up and shown just for the number; ResetTarget hides it again for
    // types without nameOn.
    if (!head->IsEnable()) {
      head->Init(actor.transform());
      head->Show();
    }
    // The plate shows a custom name as written, so the number goes before
    // the name on a line of its own.
    const int number = i < _targetOrder.size() ? _targetOrder[i] : static_cast<int>(i) + 1;
    const bool named = actor.NpcType() && actor.NpcType()->nameOn;
    // Target 3 shows "3" above its name when its type has nameOn, and a bare "3" otherwise.
    head->SetNickName(named ? CompositeFormat::Format("{0}\n{1}", {number, head->GetName()}) : std::to_string(number));
  }
}

void UINearTargetListPanel::OnItemUpdate(engine::RecyclingListItem& item, int index) {
  // The list may ask for an index the current targets no longer cover. UpdateListItemListener
  // indexes without a check of its own and relies on this one.
  if (index < 0 || index >= static_cast<int>(_targetAllList.size())) return;
  if (auto* row = item.sceneObject()->GetComponent<UINearTargetListItem>()) UpdateListItemListener(index, *row);
}

void UINearTargetListPanel::UpdateListItemListener(int index, UINearTargetListItem& row) {
  MirelActor* actor = _targetAllList[static_cast<std::size_t>(index)].Get();
  const int number = static_cast<std::size_t>(index) < _targetOrder.size() ? _targetOrder[static_cast<std::size_t>(index)]
                                                                           : index + 1;
  row.SetData(index, number, actor);
  const bool selected = actor && actor->InstanceID() == SelectedInstanceId();
  row.SetSelectedFrame(selected);
  // Rows are reused, so the selected target may now sit in a different row object than before.
  if (selected) SelectedItem = &row;
  const bool npc = actor && actor->IsActorType(ActorType::NPC);
  const NpcQuestState quest = npc ? GetNPCQuestState(*actor) : NpcQuestState{};
  // Actors that are not NPCs are passed default values instead of being skipped, so that a reused
  // row does not keep an earlier NPC's quest mark or icon.
  row.SetQuestIcon(quest.quest_tab, npc ? quest.status : 0);
  row.SetNPCIcon(npc ? GetNPCIconPath(*actor) : std::string());
  const engine::Ref<UINearTargetListPanel> self(this);
  row.SetOnClickListener([self](UINearTargetListItem* tapped) {
    if (UINearTargetListPanel* panel = self.Get()) panel->OnClickedNearNpcItem(tapped);
  });
}

// Returns null when there is no list or it has no item for this index, so callers must check the
// result.
UINearTargetListItem* UINearTargetListPanel::ShownRow(int index) const {
  engine::RecyclingListView* list = _scrollListView.Get();
  engine::RecyclingListItem* item = list ? list->GetShownItemByItemIndex(index) : nullptr;
  return item ? item->sceneObject()->GetComponent<UINearTargetListItem>() : nullptr;
}

NpcQuestState UINearTargetListPanel::GetNPCQuestState(MirelActor& actor) {
  if (!actor.ActorData()) return {};
  // An NPC without a leading quest yields a default state, the same value other actors get.
  return NpcQuestRanking::Leading(QuestsFace::Get().GetQuestsByNpcID(actor.ActorData()->key)).value_or(NpcQuestState{});
}

// Uses the first ability icon of the action menu matching the actor's type and class; an icon
// named abc gives "UI/Mirel/Npc_Icon/abc.png". A missing data row, menu or icon gives an empty
// path.
std::string UINearTargetListPanel::GetNPCIconPath(MirelActor& actor) {
  const std::shared_ptr<GameActorData>& row = actor.ActorData();
  const GameActionMenuData::Ptr menu = row ? GameActionMenuData::GetActionMenuData(row->type, row->klass) : nullptr;
  if (!menu || !menu->abilityIcon || menu->abilityIcon->empty()) return {};
  return "UI/Mirel/Npc_Icon/" + menu->abilityIcon->front().str() + ".png";
}

// ---- taps, HP and selection ----

void UINearTargetListPanel::OnClickedNearNpcItem(UINearTargetListItem* target) {
  if (!target) return;
  SelectedItem = target;
  // All frames go off before the tapped one goes on, so two rows are not framed at once.
  ClearSelectedFrameAll();
  target->SetSelectedFrame(true);
  // The target is looked up by id among the current ones, so a tap on a row whose actor has left
  // the list changes the frame and nothing more.
  MirelActor* actor = FindListed(target->InstanceId);
  if (!actor) return;
  // A player becomes the PK target and still goes on to the normal pick below.
  if (actor->IsActorType(ActorType::PC)) PvpFace::Get().SetPKTarget(actor->InstanceID());
  const bool rescuable = actor->IsActorType(ActorType::NPC) && actor->IsDeadOrGrrogy() && actor->NpcType() &&
                         actor->NpcType()->enableDeadTarget;
  if (rescuable) {
    if (MirelControlActor* self = MirelControlActor::Get()) self->DoRescue(*actor);
    // A rescue replaces the pick, so the tap does not also run the usual pick action on the same
    // NPC.
    return;
  }
  if (std::optional<MirelPickData> pick = ActorsFace::Get().FindPickData(actor->sceneObject()))
    Mirel::Pick3DObject::PickActorProcess(*pick, false);
}

void UINearTargetListPanel::ClearSelectedFrameAll() {
  engine::RecyclingListView* list = _scrollListView.Get();
  if (!list) return;
  for (engine::RecyclingListItem* item : list->createdItems())
    if (auto* row = item->sceneObject()->GetComponent<UINearTargetListItem>()) row->SetSelectedFrame(false);
}

MirelActor* UINearTargetListPanel::FindListed(std::int64_t instanceId) const {
  for (const engine::Ref<MirelActor>& actor : _targetAllList)
    if (actor.Get() && actor->InstanceID() == instanceId) return actor.Get();
  return nullptr;
}

// Handles an HP change of a listed target. While it lives or can be rescued, only its row's bar is
// updated; otherwise the target is taken off the list and the rows are rebuilt.
void UINearTargetListPanel::OnEventChangeHpListener(std::int64_t instanceId, std::int64_t /*prev*/, std::int64_t cur,
                                                    std::int64_t max) {
  if (!IsShow()) return;
  for (std::size_t i = 0; i < _targetAllList.size(); ++i) {
    MirelActor* actor = _targetAllList[i].Get();
    if (!actor || actor->InstanceID() != instanceId) continue;
    const MirelActorHeadInfo* head = MirelActorHeadInfo::Find(*actor);
    if (cur > 0 || (head && head->IsPossibleRescue())) {
      // A target without a shown row needs nothing here, because SetData reads the current HP when
      // a row is bound to it.
      if (UINearTargetListItem* row = ShownRow(static_cast<int>(i))) row->SetHp(cur, max);
      return;
    }
    if (instanceId == SelectedInstanceId()) SelectedItem = nullptr;
    // Comes before DropTarget: once the actor is off the list, ClearTargetList would no longer
    // reach it to restore its plate.
    ResetTarget(*actor);
    DropTarget(i);
    Refresh();
    // The drop has shifted the later indexes, so the loop must not continue.
    return;
  }
}

// Removes the actor and its number at the same index, so the others keep theirs: dropping the
// second of 1, 2, 3 leaves 1 and 3.
void UINearTargetListPanel::DropTarget(std::size_t index) {
  _targetAllList.erase(_targetAllList.begin() + static_cast<std::ptrdiff_t>(index));
  if (index < _targetOrder.size()) _targetOrder.erase(_targetOrder.begin() + static_cast<std::ptrdiff_t>(index));
}

// Undoes what Listen and SetTargetsNickname did to one actor. The HP subscription goes first,
// since that has to happen even for an actor without head info.
void UINearTargetListPanel::ResetTarget(MirelActor& target) {
  if (auto it = _hpTokens.find(target.InstanceID()); it != _hpTokens.end()) {
    target.PlayerData().EventChangeHp.Remove(it->second);
    _hpTokens.erase(it);
  }
  MirelActorHeadInfo* head = MirelActorHeadInfo::Find(target);
  if (!head) return;
  if (target.NpcType() && target.NpcType()->nameOn) {
    // A type with nameOn keeps its plate and loses just the numbered text; for other types the
    // whole plate is reset and hidden.
    head->SetNickName({});
  } else if (head->IsEnable()) {
    head->Reset();
    head->Hide();
  }
}

void UINearTargetListPanel::ClearTargetList() {
  // Plates and subscriptions are reset through the actors, so this must precede emptying the list.
  for (const engine::Ref<MirelActor>& actor : _targetAllList)
    if (MirelActor* a = actor.Get()) ResetTarget(*a);
  _targetAllList.clear();
  _targetOrder.clear();
  // Drops the tokens of actors that vanished before ResetTarget could reach them.
  _hpTokens.clear();
  SelectedItem = nullptr;
}

// Follows selection changes, including those made outside the list. An id of -1 stands for no
// selection and takes the frame off SelectedItem.
void UINearTargetListPanel::OnChangeSelectedAID(std::int64_t selectedAID) {
  if (selectedAID == -1) {
    if (SelectedItem) SelectedItem->SetSelectedFrame(false);
    return;
  }
  engine::RecyclingListView* list = _scrollListView.Get();
  if (!list) return;
  // One pass over the created rows sets the frame on the match and removes it from the rest; a
  // selected actor that is not in the list leaves them all unframed.
  for (engine::RecyclingListItem* item : list->createdItems())
    if (auto* row = item->sceneObject()->GetComponent<UINearTargetListItem>())
      row->SetSelectedFrame(row->InstanceId == selectedAID);
}
