/*
 * Manages the HUD party list: it hands a fixed row of slots to members, invitations, search
 * placeholders and summoned guardians, and takes them back. Two maps record who is listed, one for
 * player entries and one for guardians, and both point at slots owned by the scene, so a slot is
 * hidden and its map entry erased together. Adding goes through PopListItem, which looks for a
 * free slot of the right type; RefreshPartySlotType decides those types from the current dungeon.
 * Events on buffs, actor removal, dungeon entry, unlocks and board searches keep the slots and the
 * exit button current until OnDestroy detaches them.
 */
#include "ui/hud/field/UIPartyMemberListPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSkillKlass.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/DungeonsFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr int kRemoveReasonMoveCapsule = 2;  // ActorRemoveReason.MOVE_CAPSULE
// In dungeons of these two types, RefreshPartySlotType lights the effect on the empty guardian
// slots.
constexpr int kDungeonAlone = 1;
constexpr int kDungeonGuild = 3;

}  // namespace

// Builds the panel and its child widgets in code and stores references to them in the component.
// The order in which slots are added matters later: index 0 becomes the guardian slot and the
// others player slots.
void UIPartyMemberListPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({260, 320});
  UIPartyMemberListPanel* panel = root.AddComponent<UIPartyMemberListPanel>();
  engine::SceneObject* layout = UiParts::Rect(root.transform(), "partySlotLayoutGroup", {240, 240});
  engine::RectTransform::Of(layout)->SetAnchoredPosition({0, 40});
  panel->_partySlotLayoutGroup = layout;
  for (int i = 0; i < kSlotCount; ++i) {
    UIPartyMemberListItem* slot = UIPartyMemberListItem::Build(layout->transform());
    // Named apart, so that a template line can dress each slot's parts.
    slot->sceneObject()->SetName(fmt::format("UIPartyMemberListItem{}", i));
    // Slots are stacked downwards in steps of 80: slot 0 at 0, slot 1 at -80, slot 2 at -160.
    if (engine::RectTransform* rect = engine::RectTransform::Of(slot->sceneObject()))
      rect->SetAnchoredPosition({0.0f, -80.0f * static_cast<float>(i)});
    panel->_uiviewPartyMemberItems.emplace_back(slot);
  }
  panel->_buttonPartyexit = UiParts::Button(root.transform(), "buttonPartyexit", {160, 48}, {0, 130});
  panel->_richTextLabelPartyExit =
      UiParts::Label(panel->_buttonPartyexit->sceneObject()->transform(), "richTextLabelPartyExit", {160, 48});
  // Comes last, when the slots and the exit button already stand under the root.
  UiParts::TouchOnlyButtons(root);
}

UIPartyMemberListPanel::UIPartyMemberListPanel() = default;

// A summoned guardian's entry shows the guardian's buffs as they come and go.
void UIPartyMemberListPanel::SubscribeBuffIcons() {
  // These handlers capture the bare panel pointer, unlike the Ref used in Awake, so they must be
  // unsubscribed before the panel goes. They are kept as members because OnDestroy has to hand the
  // same objects back. The timeout is passed on unconverted, as the slot's buff calls take
  // seconds.
  _onAddBuff = std::make_shared<const MirelBuffManager::OnAddBuff>(
      [this](MirelActor& actor, int key, std::int64_t id, float timeOut, int count, MirelPlayerOpposition) {
        if (UIPartyMemberListItem* entry = SummonEntry(actor)) entry->AddBuff(actor.InstanceID(), key, id, timeOut, count);
      });
  _onRemoveBuff = std::make_shared<const MirelBuffManager::OnRemoveBuff>([this](MirelActor& actor, std::int64_t id) {
    if (UIPartyMemberListItem* entry = SummonEntry(actor)) entry->RemoveBuff(id);
  });
  // This event gives the timeout before the buff id, while the slot's UpdateBuff takes the id
  // first; the two are swapped on the way.
  _onUpdateBuff = std::make_shared<const MirelBuffManager::OnUpdateBuff>(
      [this](MirelActor& actor, float timeOut, std::int64_t id, int count) {
        if (UIPartyMemberListItem* entry = SummonEntry(actor)) entry->UpdateBuff(id, timeOut, count);
      });
  MirelBuffManager::Subscribe(_onAddBuff, _onRemoveBuff, _onUpdateBuff);
}

// Finds the guardian slot for a buff event. It gives null once the panel is destroyed, while there
// is no party manager, or for an actor that is not a listed guardian, so buffs on other actors are
// dropped here.
UIPartyMemberListItem* UIPartyMemberListPanel::SummonEntry(const MirelActor& actor) const {
  if (_isDestroyed || !GuildsPartiesFace::Get().HasPartyManager()) return nullptr;
  return SummonContains(actor.InstanceID()) ? _summonMemberListItemDic.at(actor.InstanceID()) : nullptr;
}
UIPartyMemberListPanel::~UIPartyMemberListPanel() = default;

void UIPartyMemberListPanel::Awake() {
  if (engine::Text* label = _richTextLabelPartyExit.Get()) label->SetText(StringsFace::Text("party_alert_exit"));
  // The listeners below hold this reference and ask it again at each call, so an event that
  // arrives after the panel has gone does nothing.
  const engine::Ref<UIPartyMemberListPanel> self(this);
  EngineEventExtensions::AddListener(
      _buttonPartyexit.Get(),
      [self] {
        if (UIPartyMemberListPanel* panel = self.Get()) panel->OnClickPartyExit();
      },
      UISoundType::ButtonClick);
  // May already have run, since the Add methods call it too; its own flag makes a second call
  // harmless. Buff events are connected after it, when the slots have been set up.
  InitControl();
  SubscribeBuffIcons();
  // The slots follow the instant-dungeon entry while the panel lives.
  _dungeonEntryChange = DungeonsFace::Get().SubscribeInstantDungeonEntryChange([self] {
    if (UIPartyMemberListPanel* panel = self.Get()) panel->OnChangeSlotType();
  });
  // The servant slot's lock mark follows the content unlocks.
  _contentsConditionListener = TutorialsFace::Get().AddContentsMapConditionListener([self] {
    if (UIPartyMemberListPanel* panel = self.Get()) panel->OnChangeSlotType();
  });
  // A party-board search that starts or ends outside a party update (the
  // board's waiting entry of the local player) shows or hides the exit.
  const auto refreshExit = [self] {
    // The three search events share this one handler and ignore their entry, because the exit
    // button's state is worked out anew from the party service and the member map.
    if (UIPartyMemberListPanel* panel = self.Get()) panel->RefreshShowMePartyExit();
  };
  _waitingEntryAdd = MirelControlActor::EventWaittingEntryAdd().Add(
      [refreshExit](const KVNF::PCControlWaittingEntry&) { refreshExit(); });
  _waitingEntryUpdate = MirelControlActor::EventWaittingEntryUpdate().Add(
      [refreshExit](const KVNF::PCControlWaittingEntry&) { refreshExit(); });
  _waitingEntryDelete = MirelControlActor::EventWaittingEntryDelete().Add(
      [refreshExit](const KVNF::PCControlWaittingEntry&, int) { refreshExit(); });
}

void UIPartyMemberListPanel::OnDestroy() {
  // Set first, so that a slot-type change or buff event arriving during the teardown returns
  // early.
  _isDestroyed = true;
  _dungeonEntryChange.reset();
  // 0 means that no listener is registered, so it is cleared after the removal.
  if (_contentsConditionListener) TutorialsFace::Get().RemoveContentsMapConditionListener(_contentsConditionListener);
  _contentsConditionListener = 0;
  MirelControlActor::EventWaittingEntryAdd().Remove(_waitingEntryAdd);
  MirelControlActor::EventWaittingEntryUpdate().Remove(_waitingEntryUpdate);
  MirelControlActor::EventWaittingEntryDelete().Remove(_waitingEntryDelete);
  UnsubscribeActorRemoval();
  MirelBuffManager::Unsubscribe(_onAddBuff, _onRemoveBuff, _onUpdateBuff);
  // The maps hold plain pointers to the slots, which must not be followed once the panel is torn
  // down.
  _memberListItemDic.clear();
  _summonMemberListItemDic.clear();
  BaseUIView::OnDestroy();
}

// One-time setup, run by Awake or by the first Add call, whichever comes first. This lets the
// party data fill the list before Awake has run.
void UIPartyMemberListPanel::InitControl() {
  if (_isInit) return;
  // Set before the work, so that a call coming back in during the setup returns at once.
  _isInit = true;
  RefreshShowMePartyExit();
  const engine::Ref<UIPartyMemberListPanel> self(this);
  ForEachSlot([self](UIPartyMemberListItem& slot) {
    // Slots are made active here and then cleared by AllClearSlot below, so they start out as free
    // ones. Their types are set last, because PopListItem compares them.
    slot.sceneObject()->SetActive(true);
    slot.SetOnClickEmptySlotEvent([self](SlotType type) {
      if (UIPartyMemberListPanel* panel = self.Get()) panel->OnClickmemberPlusBtn(type);
    });
  });
  SubscribeActorRemoval();
  AllClearSlot();
  RefreshPartySlotType();
}

// The flag keeps the panel from being added twice, which would make it handle one removal two
// times.
void UIPartyMemberListPanel::SubscribeActorRemoval() {
  if (_removalSubscribed) return;
  _removalSubscribed = true;
  MirelActorManager::RemoveActorListeners().Add(this, &UIPartyMemberListPanel::OnRemoveActorEvent);
}

void UIPartyMemberListPanel::UnsubscribeActorRemoval() {
  if (!_removalSubscribed) return;
  _removalSubscribed = false;
  MirelActorManager::RemoveActorListeners().Remove(this, &UIPartyMemberListPanel::OnRemoveActorEvent);
}

// Only guardians are taken off the list when their actor disappears. A party member whose actor is
// removed stays listed, as that entry follows the party data. The reason is passed on because
// Remove treats a capsule move differently.
void UIPartyMemberListPanel::OnRemoveActorEvent(MirelActor& actor, int reason) {
  if (SummonContains(actor.InstanceID())) Remove(actor.InstanceID(), MemberType::None, reason);
}

void UIPartyMemberListPanel::OnClickPartyExit() {
  GuildsPartiesFace& party = GuildsPartiesFace::Get();
  // The leave window opens only if the party service allows leaving; otherwise the player gets an
  // error message and the party is unchanged.
  if (party.IsAvailablePartyLeave()) return party.UIShowPartySecede();
  HudFace::Get().OpenTopMessageByKey("System_error");
}

// ---- slots ----

UIPartyMemberListItem* UIPartyMemberListPanel::Slot(std::size_t index) const {
  // Null for an index past the end and also for a slot that no longer exists, so callers check one
  // result for both.
  return index < _uiviewPartyMemberItems.size() ? _uiviewPartyMemberItems[index].Get() : nullptr;
}

void UIPartyMemberListPanel::ForEachSlot(const std::function<void(UIPartyMemberListItem&)>& call) const {
  for (std::size_t i = 0; i < _uiviewPartyMemberItems.size(); ++i)
    if (UIPartyMemberListItem* slot = Slot(i)) call(*slot);
}

// Takes the first slot that is free and of the wanted type, shows it and returns it, or null if
// there is none. With the normal layout a first member gets slot 1, because slot 0 is for a
// guardian. The caller should fill the slot before the next pop: it counts as free for as long as
// its member type is None.
UIPartyMemberListItem* UIPartyMemberListPanel::PopListItem(SlotType slotType) {
  InitControl();
  for (std::size_t i = 0; i < _uiviewPartyMemberItems.size(); ++i) {
    UIPartyMemberListItem* slot = Slot(i);
    if (!slot || slot->MemberType() != MemberType::None || slot->SlotType() != slotType) continue;
    slot->Show();
    return slot;
  }
  return nullptr;
}

void UIPartyMemberListPanel::PushListItem(UIPartyMemberListItem* item) {
  if (item) item->Hide();
}

void UIPartyMemberListPanel::AllClearSlot() {
  ForEachSlot([](UIPartyMemberListItem& slot) { slot.Hide(); });
}

// Searches the slots themselves, not the maps, by the instance id they hold. With `last` the
// search goes on to the end and returns the lowest match in the column; otherwise it stops at the
// first.
UIPartyMemberListItem* UIPartyMemberListPanel::FindShown(std::int64_t instanceID, bool last) const {
  UIPartyMemberListItem* found = nullptr;
  for (std::size_t i = 0; i < _uiviewPartyMemberItems.size(); ++i) {
    UIPartyMemberListItem* slot = Slot(i);
    if (!slot || slot->InstanceID() != instanceID) continue;
    found = slot;
    if (!last) break;
  }
  return found;
}

// On failure `item` is set to null and does not keep the caller's earlier value.
bool UIPartyMemberListPanel::TryGetPartyMemberItem(std::int64_t instanceID, UIPartyMemberListItem*& item) {
  item = FindShown(instanceID, false);
  return item != nullptr;
}

UIPartyMemberListItem* UIPartyMemberListPanel::GetItem(std::int64_t instanceID) { return FindShown(instanceID, false); }

// The same search as GetItem; it does not check that the slot found shows a guardian.
UIPartyMemberListItem* UIPartyMemberListPanel::GetSummonItem(std::int64_t instanceID) {
  return FindShown(instanceID, false);
}

UIPartyMemberListItem* UIPartyMemberListPanel::MappedSlot(const std::map<std::int64_t, UIPartyMemberListItem*>& map,
                                                          std::int64_t instanceID) const {
  // The id must be in the given map, which keeps member updates away from guardian slots and the
  // reverse. The slot is then looked up by the id it holds now, not taken from the map's pointer,
  // so the result is null if no slot carries the id any more.
  return map.count(instanceID) ? FindShown(instanceID, false) : nullptr;
}

// ---- adding ----

void UIPartyMemberListPanel::AddMemberItem(const KVNF::PartyMember& partyMember, bool isInit) {
  InitControl();
  // The local player has no slot in this list.
  if (partyMember.id() == MirelControlActor::ControlActorId()) return;
  auto listed = _memberListItemDic.find(partyMember.id());
  // A listed id is refreshed in place, so repeated party data uses no second slot. An accepted
  // invitation takes this path too: it was stored under the same id, and its slot turns into a
  // member. If the slot is gone a new one is taken, and if none is free the call ends without a
  // change.
  if (listed != _memberListItemDic.end()) {
    UIPartyMemberListItem* slot = FindShown(partyMember.id(), true);
    if (!slot) slot = PopListItem(SlotType::User);
    if (!slot) return;
    RefreshMemberEntry(slot, partyMember, isInit);
    listed->second = slot;
    return;
  }
  UIPartyMemberListItem* slot = PopListItem(SlotType::User);
  if (slot) RefreshMemberEntry(slot, partyMember, isInit);
  // Called for a newly listed id even if no slot was free, but not during the first fill or for a
  // refresh. It runs before the map gets the new id, so the callback cannot rely on finding the
  // member there.
  if (!isInit && _onAddedPartyMember) _onAddedPartyMember();
  if (slot) _memberListItemDic[partyMember.id()] = slot;
  RefreshShowMePartyExit();
}

void UIPartyMemberListPanel::RefreshMemberEntry(UIPartyMemberListItem* entry, const KVNF::PartyMember& partyMember,
                                                bool isInit) {
  entry->SetPartyMember(partyMember, isInit, _mode == ShowMode::MinShow);
}

void UIPartyMemberListPanel::AddInviteItem(const KVNF::PartyInvited& invited, bool isInit) {
  InitControl();
  // An id already listed as a member or an invitation keeps its slot; an invitation does not
  // overwrite it.
  if (_memberListItemDic.count(invited.id())) return;
  UIPartyMemberListItem* slot = PopListItem(SlotType::User);
  if (!slot) return;
  slot->SetPartyInvitedUI(invited, isInit);
  // Without an item row for the weapon key this step is skipped, and the invitation is still
  // listed.
  if (const auto row = GameItemData::Find(invited.weapon_item_key()))
    slot->SetWeaponType(static_cast<int>(GameSkillKlass::GetSkillItemType(row->equipItemType)), row->itemTypeIcon.str());
  slot->SetOnlyName(invited.name());
  _memberListItemDic[invited.id()] = slot;
}

void UIPartyMemberListPanel::AddSummonItem(std::int64_t summonActorInstanceID) {
  InitControl();
  // A guardian reported twice keeps its first slot.
  if (SummonContains(summonActorInstanceID)) return;
  UIPartyMemberListItem* slot = PopListItem(SlotType::Summon);
  if (!slot) return;
  slot->SetSummon(summonActorInstanceID);
  slot->SetSimpleViewMode(_mode == ShowMode::MinShow);
  // Guardians get one fixed icon, whichever guardian it is.
  slot->SetWeaponType(UIPartyMemberListItem::kWeaponGuardian, "ingame_quardian_icon");
  _summonMemberListItemDic[summonActorInstanceID] = slot;
}

// A search placeholder sits in the same map as the members but under its own number, so it takes a
// player slot and counts as an entry for the exit button.
void UIPartyMemberListPanel::AddDummyItem(int dummyID) {
  InitControl();
  if (_memberListItemDic.count(dummyID)) return;
  UIPartyMemberListItem* slot = PopListItem(SlotType::User);
  if (!slot) return;
  slot->SetBoardWaitingUI();
  slot->SetWeaponType(UIPartyMemberListItem::kWeaponFist, "ingame_weapon_fist_icon");
  _memberListItemDic[dummyID] = slot;
}

// ---- removing ----

void UIPartyMemberListPanel::Remove(std::int64_t instanceID, MemberType partyMemberType, int reason) {
  auto member = _memberListItemDic.find(instanceID);
  if (member != _memberListItemDic.end()) {
    // A request to remove an invitation must not remove a player who has joined since. If id 5 was
    // invited and then accepted, its slot is a member by now and this late request leaves it
    // alone.
    if (partyMemberType == MemberType::InvitedMember && member->second->MemberType() != MemberType::InvitedMember)
      return;
    // The slot is hidden through the map entry, so this must come before the erase.
    member->second->Hide();
    _memberListItemDic.erase(member);
  } else if (auto summon = _summonMemberListItemDic.find(instanceID); summon != _summonMemberListItemDic.end()) {
    summon->second->Hide();
    _summonMemberListItemDic.erase(summon);
    // A guardian that moves to its capsule does not set off the dungeon check; other reasons do.
    if (reason != kRemoveReasonMoveCapsule) CheckInstantDungeon();
  }
  if (_memberListItemDic.empty() && _summonMemberListItemDic.empty()) RefreshShowMePartyExit();
  // The remaining slots ask again whether they may show the kick button, since a removal can
  // change that.
  for (auto& [id, slot] : _memberListItemDic) slot->CheckShowBanBtn();
}

void UIPartyMemberListPanel::SetPartyExit() {
  // The ids are copied first because Remove erases from the map, which would break a loop running
  // over it.
  std::vector<std::int64_t> ids;
  for (const auto& [id, slot] : _memberListItemDic) ids.push_back(id);
  for (std::int64_t id : ids) Remove(id, MemberType::None, 0);
  _memberListItemDic.clear();
  // Catches player slots still in use that had no map entry. The types are set after this, when
  // the player slots are free.
  ExitPartySlot();
  RefreshPartySlotType();
  RefreshShowMePartyExit();
}

void UIPartyMemberListPanel::ExitPartySlot() {
  ForEachSlot([this](UIPartyMemberListItem& slot) {
    // Guardian slots are passed over, so leaving a party does not dismiss the player's guardians
    // from the list.
    if (slot.SlotType() != SlotType::User || slot.MemberType() == MemberType::None) return;
    // Works if the map key equals the slot's instance id. If the slot is still in use afterwards,
    // its entry is found by the slot pointer instead.
    Remove(slot.InstanceID(), MemberType::None, 0);
    if (slot.MemberType() == MemberType::None) return;
    // A placeholder is keyed by its number, not by an instance id.
    std::erase_if(_memberListItemDic, [&slot](const auto& entry) { return entry.second == &slot; });
    slot.Hide();
  });
}

// ---- updates ----

void UIPartyMemberListPanel::UpdateItem(const KVNF::PartyMemberUpdate& update) {
  // An update about the local player moves the follow mark to the player being followed. The
  // lookup after it finds nothing in that case, as the local player is not listed.
  if (update.id() == MirelControlActor::ControlActorId()) UpdateFollowIcon(0, update.follow_target_id());
  if (UIPartyMemberListItem* slot = MappedSlot(_memberListItemDic, update.id())) slot->UpdatePartyMember(update);
}

void UIPartyMemberListPanel::UpdateItem(std::int64_t summonActorInstanceID, const std::string& nickname) {
  if (UIPartyMemberListItem* slot = MappedSlot(_summonMemberListItemDic, summonActorInstanceID))
    slot->UpdateSummon(summonActorInstanceID, nickname);
}

void UIPartyMemberListPanel::ApplyAction(const KVNF::PartyActionUpdate& actionUpdate) {
  if (UIPartyMemberListItem* slot = MappedSlot(_memberListItemDic, actionUpdate.id()))
    slot->UpdatePartyAction(actionUpdate);
}

void UIPartyMemberListPanel::ApplyControl(const KVNF::ThumbnailMonster& thumbnailMonster) {
  for (const auto& [id, slot] : _summonMemberListItemDic) {
    const auto& row = slot->CurItemActData();
    // Matches by actor key and not by instance, so two guardians of the same kind both take the
    // thumbnail.
    if (row && row->key == thumbnailMonster.actor_key()) slot->SetSummonThumbnail(thumbnailMonster);
  }
}

void UIPartyMemberListPanel::UpdateReaderIcon(std::int64_t partyId) {
  // The marks are cleared first, so at most one remains. If the leader is the local player, no
  // slot matches and the list shows no leader.
  for (auto& [id, slot] : _memberListItemDic) slot->SetLeaderImage(false);
  if (UIPartyMemberListItem* leader = FindShown(partyId, false)) leader->SetLeaderImage(true);
}

// The first argument is unused. A target that is not listed simply clears the follow marks.
void UIPartyMemberListPanel::UpdateFollowIcon(std::int64_t /*partyId*/, std::int64_t followTargetId) {
  for (auto& [id, slot] : _memberListItemDic) slot->SetFollowButton(false);
  if (UIPartyMemberListItem* followed = FindShown(followTargetId, false)) followed->SetFollowButton(true);
}

// ---- slot types, show modes and the exit button ----

void UIPartyMemberListPanel::RefreshPartySlotType() {
  DungeonsFace& dungeons = DungeonsFace::Get();
  // In an instant dungeon other than the three-player kind, the whole column turns into guardian
  // slots, so PopListItem finds no place for new player entries. The early return skips the normal
  // layout.
  if (dungeons.IsAreaInstantDungeon() && !dungeons.IsAreaThreeInstantDungeon()) {
    const int type = dungeons.CurPlayDungeonType();
    const bool ready = type == kDungeonAlone || type == kDungeonGuild;
    ForEachSlot([ready](UIPartyMemberListItem& slot) {
      slot.SetSlotType(SlotType::Summon);
      if (ready) slot.SetEmptySlotEffect(true);
    });
    return;
  }
  for (std::size_t i = 0; i < _uiviewPartyMemberItems.size(); ++i) {
    UIPartyMemberListItem* slot = Slot(i);
    if (!slot) continue;
    // Outside those dungeons one slot is kept for a guardian and the rest for players. This branch
    // also switches off the effect a dungeon may have lit and drops replacement click actions.
    slot->SetSlotType(i == 0 ? SlotType::Summon : SlotType::User);
    slot->SetEmptySlotEffect(false);
    slot->SetEmptySlotButton(true);
    slot->SetCommunityButtonEvent(nullptr);
  }
}

void UIPartyMemberListPanel::OnChangeSlotType() {
  if (!_isDestroyed) RefreshPartySlotType();
}

void UIPartyMemberListPanel::RefreshShowMePartyExit() {
  engine::Button* exit = _buttonPartyexit.Get();
  if (!exit) return;
  // The button needs a board search or at least one player entry, and it stays hidden on the world
  // map. Invitations and placeholders count as well, because they share the member map; guardians
  // do not.
  const bool show = _showType != ShowType::Worldmap &&
                    (GuildsPartiesFace::Get().IsBoardWaiting() || !_memberListItemDic.empty());
  exit->sceneObject()->SetActive(show);
}

void UIPartyMemberListPanel::SetShowMode(ShowMode mode) {
  // Stored first, because slots filled later read it to choose the simple view.
  _mode = mode;
  RefreshShowMePartyExit();
  RefreshPartySlotType();
  ForEachSlot([mode](UIPartyMemberListItem& slot) { slot.SetSimpleViewMode(mode == ShowMode::MinShow); });
}

void UIPartyMemberListPanel::SetLayout(int index) {
  // Choosing the current layout again keeps the show mode; a real change goes back to the full
  // view.
  if (index != _layoutIndex) SetShowMode(ShowMode::MaxShow);
  _layoutIndex = index;
}

void UIPartyMemberListPanel::SetShowTypeStatus(ShowType showType, bool value) {
  // Switching off returns to the in-game HUD whichever type is passed, so callers need not restore
  // the earlier one.
  _showType = value ? showType : ShowType::InGameHUD;
  RefreshShowMePartyExit();
}

// ---- summons and clicks ----

UIPartyMemberListItem* UIPartyMemberListPanel::GetSummonItemByActorKey(int actor_key) {
  const std::int64_t self = MirelControlActor::ControlActorId();
  for (const auto& [id, slot] : _summonMemberListItemDic) {
    MirelActor* actor = MirelActorManager::GetActor(id);
    // A guardian can be listed while its actor or data row is missing, and such entries are
    // skipped.
    if (!actor || !actor->ActorData() || actor->ActorData()->key != actor_key) continue;
    // Another player's guardian of the same kind does not end the search. Among several of the
    // player's own, the lowest instance id wins, as the map is sorted by it.
    if (actor->Owner_instanceId() == self) return slot;
  }
  return nullptr;
}

// Returns a copy in ascending order, so the caller may remove guardians while going through it.
std::vector<std::int64_t> UIPartyMemberListPanel::GetSummonItemList() const {
  std::vector<std::int64_t> ids;
  for (const auto& [id, slot] : _summonMemberListItemDic) ids.push_back(id);
  return ids;
}

void UIPartyMemberListPanel::CheckInstantDungeon() {
  // Reuses the added-member callback after a guardian has left, and only in a solo instant
  // dungeon.
  if (DungeonsFace::Get().IsAreaAloneInstantDungeon() && _onAddedPartyMember) _onAddedPartyMember();
}

void UIPartyMemberListPanel::OnClickmemberPlusBtn(SlotType slotType) {
  // The empty slot's type decides the target: a guardian slot opens servant management, a player
  // slot the party menu.
  if (slotType == SlotType::Summon) return ServantsFace::Get().OpenServantManagement();
  GuildsPartiesFace::Get().OpenPartyQuickMenu();
}
