/*
 * Drives one row of the party list, which shows either an empty slot or one of four occupied
 * views: a party member, an invited player, a board search or a summon. Show clears the row, then
 * one of the setters fills it and records the kind in _memberType, which the click, ban and rescue
 * handlers branch on. Later updates compare HP, weapon and element with cached values and redraw
 * on a change. Countdowns run under the row's own timer keys, and sprite and timer callbacks reach
 * the row through a Ref, so they do nothing once it is gone. Hide stops the timers and returns the
 * row to its empty view.
 */
#include "ui/hud/field/UIPartyMemberListItem.h"

#include <cmath>
#include <exception>

#include "actor/ActorCodes.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "assets/MirelAddressables.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "core/MirelHelper.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSkillKlass.h"
#include "data/rows/GameStageData.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/Pick3DObject.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/QuestsFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/field/UIPartyMemberEmptySlot.h"
#include "ui/hud/target/MirelSelectActorInfo.h"
#include "ui/hud/target/UIBuffState.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "services/MirelPlayerOpposition.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"

namespace {

constexpr int kStateDead = 1;
constexpr int kOnlineDisconnected = 3;

engine::Button* ButtonOn(const char* name, engine::Transform* parent, engine::Vector2 at) {
  return UiParts::ShadedButton(parent, name, {48, 48}, at);
}

// The floor field of a tower capsule id; a capsule id from the server that
// is not a tower key, or whose floor is not a number, gives floor 0.
int FloorOf(const std::string& cuid) {
  try {
    return MirelUtil::GetFloorFromTTowerStr(cuid);
  } catch (const std::exception&) {
    return 0;
  }
}

// The gauges' fill, on the HP red until a template gives it its sprite.
constexpr engine::Color kGaugeFill{0.85f, 0.15f, 0.15f, 1.0f};

engine::Image* Gauge(const char* name, engine::Transform* parent) {
  engine::Image* gauge = UiParts::Image(parent, name, {48, 48});
  gauge->SetColor(kGaugeFill);
  gauge->SetType(engine::Image::Type::Filled);
  gauge->SetFillAmount(1.0f);
  return gauge;
}

}  // namespace

// ---- the template ----

UIPartyMemberListItem* UIPartyMemberListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIPartyMemberListItem", {240, 72});
  UIPartyMemberListItem* slot = root->AddComponent<UIPartyMemberListItem>();
  engine::Transform* t = root->transform();
  // The empty view and the occupied view live in two sibling containers. Show and Hide switch
  // between them, and IsEmptySlot reads the state of this one.
  slot->_emptySlotContainer = UiParts::Rect(t, "emptySlotContainer", {48, 48});
  slot->_emptySlot = UIPartyMemberEmptySlot::Build(slot->_emptySlotContainer->transform());
  engine::SceneObject* party = UiParts::Rect(t, "partySlotContainer", {240, 72});
  slot->_partySlotContainer = party;
  engine::Transform* p = party->transform();
  slot->_memberButton = UiParts::ShadedButton(p, "memberButton", {240, 72});
  slot->_nameLabel = UiParts::Label(p, "nameLabel", {160, 24});
  slot->_levelLabel = UiParts::Label(p, "levelLabel", {60, 24});
  slot->_hpGauge = Gauge("hpGauge", p);
  // A thin bar along the slot's foot, clear of the icons.
  engine::RectTransform* hpBar = engine::RectTransform::Of(slot->_hpGauge.Get());
  hpBar->SetSizeDelta({200, 8});
  hpBar->SetAnchoredPosition({0, -30});
  slot->_elementIcon = UiParts::Image(p, "elementIcon", {48, 48});
  // Shown once an element's picture comes (a placeholder's element 0 has none).
  slot->_elementIcon->sceneObject()->SetActive(false);
  slot->_weaponIcon = UiParts::Image(p, "weaponIcon", {48, 48});
  slot->_leaderIcon = UiParts::Rect(p, "leaderIcon", {48, 48});
  slot->_followMark = UiParts::Rect(p, "followMark", {48, 48});
  slot->_deathIcon = UiParts::Rect(p, "deathIcon", {48, 48});
  slot->_disconnectIcon = UiParts::Rect(p, "disconnectIcon", {48, 48});
  slot->_buttonBan = ButtonOn("banButton", p, {-90, 0});
  slot->_userTypeGroup = UiParts::Rect(p, "userTypeGroup", {48, 48});
  slot->_partyIcon = UIPartyIcon::Build("partyIcon", slot->_userTypeGroup->transform(), {40, 24});
  slot->_friendIcon = UiParts::Rect(slot->_userTypeGroup->transform(), "friendIcon", {48, 48});
  // Area, summon portrait and buffs share this parent so that SetSimpleViewMode can hide them all
  // with one switch.
  slot->_additionalInfoGroup = UiParts::Rect(p, "additionalInfoGroup", {48, 48});
  engine::Transform* info = slot->_additionalInfoGroup->transform();
  slot->_areaGroup = UiParts::Rect(info, "areaGroup", {48, 48});
  slot->_areaIcon = UiParts::Image(slot->_areaGroup->transform(), "areaIcon", {48, 48});
  slot->_areaLabel = UiParts::Label(slot->_areaGroup->transform(), "areaLabel", {160, 24});
  slot->_summonInfoLayer = UiParts::Rect(info, "summonInfoLayer", {48, 48});
  slot->_summonIcon = UiParts::Image(info, "summonIcon", {48, 48});
  engine::SceneObject* buffs = UiParts::Rect(info, "buffState", {200, 24});
  slot->_uiBuffState = UIBuffState::BuildTemplate(*buffs);
  // A tap on a member's buff opens the buff detail window of the member.
  slot->_uiBuffState->bClickViewBuffIconToolTip = true;
  slot->_uiBuffState->bShowBuffDetailWnd = true;
  slot->_boardSearchLayer = UiParts::Rect(p, "boardSearchLayer", {48, 48});
  slot->_searchingLabel = UiParts::Label(slot->_boardSearchLayer->transform(), "searchingLabel", {160, 24});
  slot->_rescueLayer = UiParts::Rect(p, "rescueLayer", {48, 48});
  slot->_rescueGauge = Gauge("rescueGauge", slot->_rescueLayer->transform());
  slot->_rescueButton = ButtonOn("rescueButton", slot->_rescueLayer->transform(), {90, 0});
  slot->_waitLayer = UiParts::Rect(p, "waitLayer", {48, 48});
  slot->_waitLabel = UiParts::Label(slot->_waitLayer->transform(), "waitLabel", {160, 24});
  slot->_waitCancelButton = ButtonOn("waitCancelButton", slot->_waitLayer->transform(), {90, 0});
  return slot;
}

// Each row makes its own three keys, so the invite wait, the rescue countdown and the rescue
// button lock can be stopped separately.
UIPartyMemberListItem::UIPartyMemberListItem()
    : _timeHash(MirelUtil::GetGuidHashString()),
      _rescueTimerHash(MirelUtil::GetGuidHashString()),
      _rescueBtnTimerHash(MirelUtil::GetGuidHashString()) {}

UIPartyMemberListItem::~UIPartyMemberListItem() = default;

void UIPartyMemberListItem::InitControl() {
  // Show calls this every time the row is shown; without the guard each call would add another set
  // of click listeners.
  if (_initControl) return;
  _initControl = true;
  const engine::Ref<UIPartyMemberListItem> self(this);
  // Wraps a member function in a closure that looks the row up at click time, so a click that
  // arrives after the row is gone is dropped.
  auto run = [self](void (UIPartyMemberListItem::*call)()) {
    return [self, call] {
      if (UIPartyMemberListItem* slot = self.Get()) (slot->*call)();
    };
  };
  EngineEventExtensions::AddListener(_memberButton.Get(), run(&UIPartyMemberListItem::OnPartyMemberBtnClick),
                                        UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_waitCancelButton.Get(), run(&UIPartyMemberListItem::OnClickWaitCancelBtn),
                                        UISoundType::ButtonClick);
  if (engine::Button* ban = _buttonBan.Get())
    EngineEventExtensions::AddListener(ban->onClick, run(&UIPartyMemberListItem::OnclickedBanButton),
                                       UISoundType::ButtonClick);
  Core::UI::ExtensionButton::AddOnClick(_rescueButton.Get(), run(&UIPartyMemberListItem::OnClickRescueBtn));
  SetActive(_followMark, false);
  SetShowBanBtn(false);
  // -1 stands for "no HP drawn yet". A real maximum differs from it, so the first one gets past
  // the comparison in RefreshHpMax and fills the gauge.
  _prvMaxHp = _prvHp = -1;
}

void UIPartyMemberListItem::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  // The row holds the portrait sprite it loaded and must give it back before it goes.
  ReleaseSummonSprite();
  MirelTimerEvent::Stop(_timeHash, false);
  MirelTimerEvent::Stop(_rescueTimerHash, false);
  MirelTimerEvent::Stop(_rescueBtnTimerHash, false);
}

// A missing object is ignored, so callers can switch parts without checking each one first.
void UIPartyMemberListItem::SetActive(const engine::Ref<engine::SceneObject>& object, bool value) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(value);
}

// ---- show and hide ----

void UIPartyMemberListItem::Show() {
  // Clears what an earlier occupant may have left, and must run before the setter that fills the
  // row, because it would otherwise hide that setter's layers and drop its member pointer and ID.
  _isShow = true;
  InitControl();
  SetActive(_partySlotContainer, true);
  SetActive(_emptySlotContainer, false);
  _curPartyMember = nullptr;
  for (auto* hidden : {&_leaderIcon, &_deathIcon, &_disconnectIcon, &_boardSearchLayer, &_waitLayer, &_summonInfoLayer})
    SetActive(*hidden, false);
  if (engine::Image* icon = _summonIcon.Get()) icon->sceneObject()->SetActive(false);
  if (engine::Button* cancel = _waitCancelButton.Get()) cancel->sceneObject()->SetActive(true);
  // Forgetting the cached HP makes the next occupant's gauge redraw even when its maximum equals
  // the previous one's. The weapon and element caches are kept, as their pictures stay on the
  // images too.
  _prvMaxHp = _prvHp = _instanceID = -1;
  if (engine::Text* wait = _waitLabel.Get()) wait->SetText("");
}

void UIPartyMemberListItem::Hide() {
  SetActive(_emptySlotContainer, true);
  SetActive(_partySlotContainer, false);
  _dimension = -1;
  _prvMaxHp = _prvHp = _instanceID = -1;
  // This key is the rescue button lock, whose finish handler makes the button clickable again. It
  // is the one timer here stopped with true.
  MirelTimerEvent::Stop(_rescueBtnTimerHash, true);
  MirelTimerEvent::Stop(_timeHash, false);
  MirelTimerEvent::Stop(_rescueTimerHash, false);
  _isShow = false;
  SetActive(_rescueLayer, false);
  // Clearing the kind and the member pointer keeps the click handlers from acting on the former
  // occupant.
  _memberType = UIPartyMemberType::None;
  _curPartyMember = nullptr;
  SetActive(_userTypeGroup, false);
  SetActive(_followMark, false);
  RemoveAllBuff();
}

bool UIPartyMemberListItem::IsEmptySlot() const {
  const engine::SceneObject* empty = _emptySlotContainer.Get();
  // A row without the container counts as not empty.
  return empty && empty->activeSelf();
}

// ---- the member view ----

void UIPartyMemberListItem::SetPartyMember(const KVNF::PartyMember& partyMember, bool /*isInit*/,
                                           bool simpleViewMode) {
  // The kind comes first because ShowUserTypeGroup and SetSimpleViewMode further down read it.
  _memberType = UIPartyMemberType::PartyMember;
  // The message is copied and the pointer aimed at the copy, so clicks can still use the member
  // after the caller's message is gone.
  _ownPartyMember = partyMember;
  _curPartyMember = &_ownPartyMember;
  // Must be set before the leader check and the buff update below, which both use this ID to tell
  // whose row this is.
  _instanceID = partyMember.id();
  SetFollowButton(partyMember.follow_target_id() != 0);
  _dimension = partyMember.dimension();
  SetLevelAndName(partyMember.level(), partyMember.name(), _dimension);
  // Only the maximum is cached by this call. _prvHp stays at -1 after Show, so the first
  // UpdatePartyAction draws the current HP again.
  RefreshHpMax(partyMember.hp(), partyMember.hp_max());
  CheckShowBanBtn();
  SetSummonIcon(partyMember.summons());
  SetPartyMemberPositionStatus(partyMember.stagetype(), partyMember.stagekey(), partyMember.cuid());
  ShowUserTypeGroup(partyMember.index());
  // Death and disconnection are separate marks taken from separate fields, so both can show at
  // once.
  ShowDeathIcon(partyMember.state() == kStateDead);
  ShowDisconnectIcon(partyMember.online_status() == kOnlineDisconnected);
  SetLeaderImage(GuildsPartiesFace::Get().IsLeader(_instanceID));
  UpdateAttribute(partyMember.opposition());
  ShowRescueFromGroggy(partyMember.groggy_time());
  ApplyMemberWeapon(partyMember.weapon_item_key());
  UpdateAddBuffIcon(_instanceID, partyMember.buff());
  SetSimpleViewMode(simpleViewMode);
}

void UIPartyMemberListItem::SetLevelAndName(int level, const std::string& name, int dimension) {
  // The name goes through the dimension formatter. Views that have no dimension to give pass -1.
  if (engine::Text* label = _nameLabel.Get()) label->SetText(MirelHelper::GetDimensionNickName(dimension, name));
  engine::Text* levelLabel = _levelLabel.Get();
  if (!levelLabel) return;
  // A level of 0 or below hides the label instead of printing it; the board search view relies on
  // this by passing -1. Level 57 reads "Lv57".
  levelLabel->sceneObject()->SetActive(level > 0);
  if (level > 0) levelLabel->SetText(CompositeFormat::Format("Lv{0}", {level}));
}

void UIPartyMemberListItem::SetHpFill(std::int64_t hp, std::int64_t hpMax) {
  engine::Image* gauge = _hpGauge.Get();
  if (!gauge) return;
  // Both values are cast before dividing, since integer division would give 0 for anything below
  // full HP. 3000 of 12000 fills 0.25; a maximum of 0 gives an empty gauge and avoids dividing by
  // zero.
  gauge->SetFillAmount(hpMax > 0 ? static_cast<float>(hp) / static_cast<float>(hpMax) : 0.0f);
}

void UIPartyMemberListItem::RefreshHpMax(std::int64_t hp, std::int64_t hpMax) {
  // Only a new maximum redraws here. A change in current HP alone is left to UpdatePartyAction,
  // which compares it with _prvHp.
  if (hpMax == _prvMaxHp) return;
  _prvMaxHp = hpMax;
  SetHpFill(hp, hpMax);
}

void UIPartyMemberListItem::ShowUserTypeGroup(int partyNumber) {
  const bool member = _memberType == UIPartyMemberType::PartyMember;
  // The party number icon belongs to real members; for other kinds the whole group is hidden and
  // the number is not used.
  SetActive(_userTypeGroup, member);
  if (!member) return;
  if (UIPartyIcon* icon = _partyIcon.Get()) icon->ShowPartyIcon(true, partyNumber);
  SetActive(_friendIcon, false);
}

void UIPartyMemberListItem::ApplyMemberWeapon(int weaponItemKey) {
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(weaponItemKey);
  // An item key with no data row leaves the weapon icon as it was.
  if (!row) return;
  SetWeaponType(static_cast<int>(GameSkillKlass::GetSkillItemType(row->equipItemType)), row->itemTypeIcon.str());
}

void UIPartyMemberListItem::ShowRescueFromGroggy(const google::protobuf::RepeatedField<std::int32_t>& groggyTime) {
  // An empty list means no rescue is pending; a remaining time of zero makes ShowRescueTimer hide
  // the layer and stop its countdown.
  if (groggyTime.empty()) return ShowRescueTimer(0.0f, 0.0f);
  // Only the first entry is read, in milliseconds: 12500 becomes 12.5 seconds left, measured
  // against the total rescue time.
  ShowRescueTimer(static_cast<float>(groggyTime.Get(0)) / 1000.0f, MirelUtil::GetPCRescueTotalTime());
}

void UIPartyMemberListItem::CheckShowBanBtn() {
  if (!MirelControlActor::Get()) return;
  // The question is whether the player's own actor leads the party, not whether this row's member
  // does. With no control actor yet, the button keeps its state.
  SetShowBanBtn(GuildsPartiesFace::Get().IsLeader(MirelControlActor::ControlActorId()));
}

// ---- the invited and placeholder views ----

void UIPartyMemberListItem::SetPartyInvitedUI(const KVNF::PartyInvited& invited, bool /*isInit*/) {
  // OnClickWaitCancelBtn sends this ID, so it has to be the invited player's.
  _instanceID = invited.id();
  _memberType = UIPartyMemberType::InvitedMember;
  SetActive(_waitLayer, true);
  SetSimpleViewMode(true);
  SetWaitEvent(invited.timeout());
  SetActive(_summonInfoLayer, false);
  SetLeaderImage(false);
  SetActive(_userTypeGroup, false);
  // An invitation is shown without a dimension, hence the -1.
  SetLevelAndName(invited.level(), invited.name(), -1);
  UpdateAttribute(invited.opposition());
  ShowRescueTimer(0.0f, 0.0f);
}

// Runs the invite countdown on the wait label. The timeout comes in milliseconds and the timer
// counts in seconds, so 30000 runs from 0 to 30.
void UIPartyMemberListItem::SetWaitEvent(int timeoutMs) {
  const engine::Ref<UIPartyMemberListItem> self(this);
  MirelTimerEvent::Play(
      this, _timeHash, 0.0f, static_cast<float>(timeoutMs) / 1000.0f,
      MirelTimerEvent::UpdateEvent([self](float current, float target) {
        UIPartyMemberListItem* slot = self.Get();
        engine::Text* label = slot ? slot->_waitLabel.Get() : nullptr;
        if (label)
          label->SetText(CompositeFormat::Format(StringsFace::Text("party_invite_waiting"),
                                                 {static_cast<int>(std::floor(target - current)) + 1}));
      }),
      MirelTimerEvent::FinishEvent([self] {
        UIPartyMemberListItem* slot = self.Get();
        // Clears the text when the time is up; the wait layer itself stays visible.
        if (engine::Text* label = slot ? slot->_waitLabel.Get() : nullptr) label->SetText("");
      }));
}

void UIPartyMemberListItem::SetBoardWaitingUI() {
  // No player stands behind this view, so the ID is cleared and the calls below blank the name,
  // hide the level through -1 and pass element 0.
  _instanceID = -1;
  _memberType = UIPartyMemberType::BoardWaiting;
  SetActive(_boardSearchLayer, true);
  SetSimpleViewMode(true);
  if (engine::Text* label = _searchingLabel.Get()) label->SetText(StringsFace::Text("party_board_config_26"));
  SetLeaderImage(false);
  SetActive(_userTypeGroup, false);
  SetLevelAndName(-1, "", -1);
  UpdateAttribute(0);
}

// ---- the summon view ----

void UIPartyMemberListItem::SetSummon(std::int64_t instanceID) {
  // Recorded before the actor lookup, so the row already counts as a summon when the actor is not
  // found. In that case the ID, name and gauge are left untouched.
  _memberType = UIPartyMemberType::SummonMonster;
  SetActive(_userTypeGroup, false);
  MirelActor* actor = MirelActorManager::GetActor(instanceID);
  if (!actor || !actor->ActorData()) return;
  // RescueSummon and ConfirmSummonEnd later use this row's key to find the summon's skill slot.
  _curItemActData = actor->ActorData();
  SetWeaponType(kWeaponGuardian, "ingame_quardian_icon");
  // Type 5 leaves the area group hidden and its label blank, so a summon's row shows no location.
  SetPartyMemberPositionStatus(5, "", MirelEnterPacketContext::getDefault()->CapusleCUID());
  _instanceID = instanceID;
  const MirelPlayerData& data = actor->PlayerData();
  SetLevelAndName(data.Level(), data.nickName, -1);
  SetActive(_summonInfoLayer, false);
  UpdateAttribute(data.AttackerOpposition());
  // Shown whoever leads the party, because on a summon's row this button asks to end the summon
  // instead of banning a member.
  SetShowBanBtn(true);
  if (data.MaxHP() != _prvMaxHp) {
    _prvMaxHp = data.MaxHP();
    _prvHp = data.CurHP();
    SetHpFill(data.CurHP(), data.MaxHP());
  }
}

void UIPartyMemberListItem::UpdateSummon(std::int64_t instanceID, const std::string& nickname) {
  // Refreshes a row already filled by SetSummon. If the actor is not found, what the row shows is
  // left alone.
  MirelActor* actor = MirelActorManager::GetActor(instanceID);
  if (!actor || !actor->ActorData()) return;
  const MirelPlayerData& data = actor->PlayerData();
  // An empty nickname falls back to the actor's display name.
  SetLevelAndName(data.Level(), nickname.empty() ? data.displayName : nickname, -1);
  SetActive(_summonInfoLayer, false);
  // Unlike SetSummon, this redraws when either value changes, so damage with an unchanged maximum
  // reaches the gauge.
  if (data.MaxHP() != _prvMaxHp || data.CurHP() != _prvHp) {
    _prvMaxHp = data.MaxHP();
    _prvHp = data.CurHP();
    SetHpFill(data.CurHP(), data.MaxHP());
  }
  ShowDeathIcon(data.IsActorServerState(ServerActorState::Dead));
}

// A summon's own slot shows no summon portrait, so a thumbnail changes nothing here.
void UIPartyMemberListItem::SetSummonThumbnail(const KVNF::ThumbnailMonster& /*thumbnail*/) {}

// ---- updates ----

void UIPartyMemberListItem::UpdatePartyMember(const KVNF::PartyMemberUpdate& update) {
  KVNF::PartyMember* stored = GuildsPartiesFace::Get().GetPartyMember(update.id());
  // An update for someone the party service does not know is dropped before it touches the row.
  if (!stored) return;
  stored->set_stagetype(update.stagetype());
  stored->set_level(update.level());
  stored->set_opposition(update.opposition());
  stored->set_weapon_item_key(update.weapon_item_key());
  stored->set_online_status(update.online_status());
  // From here the row points at the party service's record instead of its own copy, so a click
  // uses the fields just written above.
  _curPartyMember = stored;
  SetPartyMemberPositionStatus(update.stagetype(), update.stagekey(), update.cuid());
  // Name and dimension are taken from the stored record, while the level comes from the update.
  SetLevelAndName(update.level(), stored->name(), stored->dimension());
  SetSummonIcon(update.summons());
  ShowDisconnectIcon(update.online_status() == kOnlineDisconnected);
  UpdateAttribute(update.opposition());
  ApplyMemberWeapon(update.weapon_item_key());
  if (MirelSelectActorInfo::IsDefault()) MirelSelectActorInfo::getDefault()->OnChangedPartymemberData(*stored);
}

void UIPartyMemberListItem::UpdatePartyAction(const KVNF::PartyActionUpdate& actionUpdate) {
  // A new maximum redraws the gauge here; the check on _prvHp below covers a change in current HP.
  // With 9000 of 12000 cached, an update to 3000 of 12000 passes this call unchanged and is drawn
  // as 0.25 by the second check. An update to 9000 of 18000 is drawn as 0.5 here and skipped
  // there.
  RefreshHpMax(actionUpdate.hp(), actionUpdate.hp_max());
  ShowDeathIcon(actionUpdate.state() == kStateDead);
  if (actionUpdate.hp() != _prvHp) {
    _prvHp = actionUpdate.hp();
    SetHpFill(actionUpdate.hp(), actionUpdate.hp_max());
  }
  // The update's buffs are treated as the full list: the row is emptied and refilled, so a buff
  // missing from the message disappears.
  RemoveAllBuff();
  UpdateAddBuffIcon(actionUpdate.id(), actionUpdate.buff());
  ShowRescueFromGroggy(actionUpdate.groggy_time());
}

// ---- position, icons and element ----

void UIPartyMemberListItem::SetPartyMemberPositionStatus(int type, const std::string& stageKey,
                                                          const std::string& cuid) {
  // The group starts hidden and is shown by LoadAreaIcon once its sprite arrives, so a type that
  // loads no icon shows no area at all.
  SetActive(_areaGroup, false);
  const auto stage = GameStageData::GetDataByStageKey(NullableString(stageKey));
  const std::string name = stage ? StringsFace::Text(stage->name.str()) : std::string();
  // Builds the floor text from the capsule ID and puts the stage name in front when there is one:
  // a stage "Ruins" with floor text "3F" gives "Ruins, 3F". An unusable ID counts as floor 0.
  auto floorLabel = [&](const char* key) {
    const std::string floorText = CompositeFormat::Format(StringsFace::Text(key), {FloorOf(cuid)});
    return name.empty() ? floorText : CompositeFormat::Format("{0}, {1}", {name, floorText});
  };
  std::string label;
  switch (type) {
    case 0:
      LoadAreaIcon("UI/Mirel2/RuntimeLoad/qb_ingame_quest_icon_01.png");
      label = floorLabel("party_navi_field");
      break;
    case 1:
      LoadAreaIcon("UI/Mirel2/RuntimeLoad/qb_ingame_quest_icon_04.png");
      label = floorLabel("party_navi_tower");
      break;
    case 4:
      LoadAreaIcon("UI/Mirel2/RuntimeLoad/qb_ingame_quest_icon_05.png");
      // No floor is shown for this type; a general text stands in when the stage has no name.
      label = name.empty() ? StringsFace::Text("mirelUnion") : name;
      break;
    case 5:
      break;
    default:
      // The name is written to the label, but since no icon is loaded the group around it stays
      // hidden.
      label = name;
  }
  if (engine::Text* area = _areaLabel.Get()) area->SetText(label);
}

// Loads the icon and reveals the area group only when the sprite has arrived, so the frame never
// appears without a picture. A failed load leaves the group hidden.
void UIPartyMemberListItem::LoadAreaIcon(const char* path) {
  const engine::Ref<UIPartyMemberListItem> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), path, [self](engine::Sprite* sprite) {
    UIPartyMemberListItem* slot = self.Get();
    engine::Image* icon = slot ? slot->_areaIcon.Get() : nullptr;
    if (!icon || !sprite) return;
    icon->SetSprite(sprite);
    slot->SetActive(slot->_areaGroup, true);
  });
}

void UIPartyMemberListItem::SetWeaponType(int weaponType, const std::string& itemTypeIcon) {
  // Member updates repeat the same weapon often, so an unchanged type asks for no sprite. Only the
  // type is compared, not the icon name, which means one type is expected to keep one picture.
  if (weaponType == _weaponType) return;
  _weaponType = weaponType;
  const engine::Ref<UIPartyMemberListItem> self(this);
  MirelIconCache::GetWeaponTypeSprite(sceneObject(), itemTypeIcon, [self](engine::Sprite* sprite) {
    UIPartyMemberListItem* slot = self.Get();
    if (engine::Image* image = slot ? slot->_weaponIcon.Get() : nullptr) image->SetSprite(sprite);
  });
}

void UIPartyMemberListItem::SetSummonIcon(const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) {
  SetActive(_summonInfoLayer, false);
  if (engine::Image* icon = _summonIcon.Get()) icon->sceneObject()->SetActive(false);
  for (const KVNF::ThumbnailMonster& thumbnail : list) {
    // The first thumbnail with status 0 supplies the portrait and the rest are ignored. With
    // statuses 1, 0, 0 the second one is used; with none at 0 the icon stays hidden.
    if (thumbnail.status() != 0) continue;
    ShowSummonPortrait(thumbnail.actor_key());
    return;
  }
}

void UIPartyMemberListItem::ShowSummonPortrait(int actorKey) {
  engine::Image* icon = _summonIcon.Get();
  if (!icon) return;
  icon->sceneObject()->SetActive(true);
  // Replaces the actor data as well as the picture, and a key with no row leaves it null, which
  // the summon actions check for.
  _curItemActData = GameActorData::Find(actorKey);
  // Dropped before the new load begins, so the previous summon's portrait does not stay up while
  // the next one is loading.
  ReleaseSummonSprite();
  if (!_curItemActData) return;
  const engine::Ref<UIPartyMemberListItem> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), ResourcePathExtensions::GetPortraitIconPath(*_curItemActData),
                                    [self](engine::Sprite* sprite) {
                                      UIPartyMemberListItem* slot = self.Get();
                                      engine::Image* image = slot ? slot->_summonIcon.Get() : nullptr;
                                      if (!image || !sprite) return;
                                      // Two loads can overlap when the summon changes quickly. The
                                      // sprite that landed in between is given back here, before
                                      // the row takes the new one.
                                      slot->ReleaseSummonSprite();
                                      slot->_summonSprite = sprite;
                                      image->SetSprite(sprite);
                                    });
}

void UIPartyMemberListItem::ReleaseSummonSprite() {
  engine::Sprite* sprite = _summonSprite.Get();
  if (!sprite) return;
  // The field is cleared and the image detached before the sprite is given back, so nothing in the
  // row still refers to it. With no sprite held, the method does nothing and can be called
  // repeatedly.
  _summonSprite = nullptr;
  if (engine::Image* image = _summonIcon.Get(); image && image->sprite() == sprite) image->SetSprite(nullptr);
  AssetsFace::Get().ReleaseAsset(sprite);
}

void UIPartyMemberListItem::UpdateAttribute(int opposition) {
  // Repeated updates with the same element stop here.
  if (opposition == _opposition) return;
  _opposition = opposition;
  engine::Image* icon = _elementIcon.Get();
  if (!icon) return;
  engine::Sprite* sprite = MirelIconCache::GetAttributePartySlotSprite(opposition);
  if (sprite) icon->SetSprite(sprite);
  // An element without a picture hides the icon, so the previous element's sprite is not shown for
  // it.
  icon->sceneObject()->SetActive(sprite != nullptr);
}

// ---- buffs ----

void UIPartyMemberListItem::UpdateAddBuffIcon(std::int64_t owner_aid,
                                              const google::protobuf::RepeatedPtrField<KVNF::Buff>& buffs) {
  // The records carry milliseconds; the buff row counts seconds.
  for (const KVNF::Buff& buff : buffs)
    AddBuff(owner_aid, buff.key(), buff.id(), static_cast<float>(buff.timeout()) / 1000.0f, buff.countbuffnum());
  // The row's own buffs are already added at this point. What follows repeats them in the target
  // window, and only when that window is open on this same member.
  if (buffs.empty() || !MirelSelectActorInfo::IsDefault()) return;
  MirelSelectActorInfo* info = MirelSelectActorInfo::getDefault();
  if (!info->IsShow() || info->ActorID() != _instanceID) return;
  // Holds pointers into the caller's message, so the list is good only for the length of this
  // call.
  std::vector<const KVNF::Buff*> list;
  for (const KVNF::Buff& buff : buffs) list.push_back(&buff);
  info->SetBuffIconList(owner_aid, list);
}

void UIPartyMemberListItem::AddBuff(std::int64_t owner_aid, int buffKey, std::int64_t buffId, float time_out,
                                    int buffEffectCount) {
  if (UIBuffState* row = _uiBuffState.Get())
    row->AddBuffIcon(owner_aid, buffKey, buffId, time_out, buffEffectCount, MirelPlayerOpposition::None);
}

void UIPartyMemberListItem::UpdateBuff(std::int64_t buffId, float time_out, int buffCount) {
  if (UIBuffState* row = _uiBuffState.Get()) row->UpdateBuffIcon(buffId, time_out, buffCount);
}

void UIPartyMemberListItem::RemoveBuff(std::int64_t buffId) {
  if (UIBuffState* row = _uiBuffState.Get()) row->RemoveBuffIcon(buffId);
}

void UIPartyMemberListItem::RemoveAllBuff() {
  if (UIBuffState* row = _uiBuffState.Get()) row->RemoveAllBuffIcon();
}

// ---- the rescue countdown ----

void UIPartyMemberListItem::ShowRescueTimer(float cur_remain_time, float total_time) {
  // A total of zero means "not given" and keeps the last known one.
  if (total_time > 0.0f) _rescue_total_time = total_time;
  // No time left means no rescue: the layer is hidden and a countdown still running is stopped.
  if (cur_remain_time <= 0.0f) {
    SetActive(_rescueLayer, false);
    MirelTimerEvent::Stop(_rescueTimerHash, false);
    return;
  }
  // A countdown longer than the known total shows from full.
  if (_rescue_total_time < cur_remain_time) _rescue_total_time = cur_remain_time;
  SetActive(_rescueLayer, true);
  const engine::Ref<UIPartyMemberListItem> self(this);
  // The timer counts up to the total and starts at the part already used. With a total of 30 and
  // 12 seconds left it runs from 18 to 30, and the gauge begins at 1 - 18/30 = 0.4 and drains to
  // 0.
  MirelTimerEvent::Play(
      this, _rescueTimerHash, _rescue_total_time - cur_remain_time, _rescue_total_time,
      MirelTimerEvent::UpdateEvent([self](float current, float target) {
        UIPartyMemberListItem* slot = self.Get();
        if (engine::Image* gauge = slot ? slot->_rescueGauge.Get() : nullptr)
          gauge->SetFillAmount(target > 0.0f ? 1.0f - current / target : 0.0f);
      }),
      MirelTimerEvent::FinishEvent([self] {
        // When the countdown runs out the layer goes, and the rescue button inside it goes too.
        if (UIPartyMemberListItem* slot = self.Get()) slot->SetActive(slot->_rescueLayer, false);
      }));
}

void UIPartyMemberListItem::OnClickRescueBtn() {
  if (!MirelControlActor::Get()) return;
  // The lock comes before the rescue is tried, so the button pauses even when neither path below
  // finds anything to do.
  LockRescueButton();
  if (_memberType == UIPartyMemberType::SummonMonster) return RescueSummon();
  RescueMember();
}

void UIPartyMemberListItem::LockRescueButton() {
  if (engine::Button* button = _rescueButton.Get()) button->SetInteractable(false);
  const engine::Ref<UIPartyMemberListItem> self(this);
  // No update handler is needed, as nothing is drawn while the lock runs; the finish handler alone
  // makes the button clickable again.
  MirelTimerEvent::Play(this, _rescueBtnTimerHash, 0.0f, kRescueLockSeconds, nullptr,
                        MirelTimerEvent::FinishEvent([self] {
                          UIPartyMemberListItem* slot = self.Get();
                          if (engine::Button* button = slot ? slot->_rescueButton.Get() : nullptr)
                            button->SetInteractable(true);
                        }));
}

// Rescues a summon by using a skill on it: the actor key gives the groggy skill slot, and the
// slot's own key gives the spawned actor owned by the player. If any of these is missing, nothing
// is sent.
void UIPartyMemberListItem::RescueSummon() {
  if (!_curItemActData) return;
  const MirelControlActorSkillSlot::Slot slot = MirelControlActorSkillSlot::GetGroggySlotByActorKey(_curItemActData->key);
  if (!slot) return;
  MirelActor* actor = MirelActorManager::GetActorByKeyOwnerActor(slot->actor_key, MirelControlActor::ControlActorId());
  MirelSkillSlotManager* manager = MirelSkillSlotManager::PlaySceneManager();
  if (!actor || !manager) return;
  manager->UseSkill(slot, 1.0f, actor->InstanceID(), engine::Vector3::Zero());
}

void UIPartyMemberListItem::RescueMember() {
  MirelActor* actor = MirelActorManager::GetActor(_instanceID);
  MirelControlActor* self = MirelControlActor::Get();
  const std::string& fieldCuid = MirelEnterPacketContext::getDefault()->CapusleCUID();
  // A direct rescue needs the member's actor to exist here and to be in the player's own capsule.
  if (actor && self && actor->CurCUID() == fieldCuid) return self->DoRescue(*actor);
  // For a member who is elsewhere the party service is asked instead. This needs the member
  // record, so a row without one does nothing.
  if (_curPartyMember) GuildsPartiesFace::Get().SendPartyFollowerCheckPopup(_curPartyMember->guid(), 1);
}

// ---- clicks ----

void UIPartyMemberListItem::OnPartyMemberBtnClick() {
  // A handler set from outside replaces the whole click, including the member menu and the summon
  // pick.
  if (_buttonCommunityEvent) return _buttonCommunityEvent(this);
  // A member opens both the action menu and the target window. Invited and board search rows have
  // no record after Show, and since they are not summons either, their click ends without effect.
  if (_curPartyMember) {
    QuestsFace::Get().ShowActionMenu(_curPartyMember->guid(), _curPartyMember->name(), _curPartyMember->id());
    MirelSelectActorInfo::getDefault()->Show(*_curPartyMember);
    return;
  }
  if (_memberType != UIPartyMemberType::SummonMonster) return;
  MirelActor* actor = MirelActorManager::GetActor(_instanceID);
  if (!actor) return;
  // A summon is selected through the same pick processing used for actors in the scene, provided
  // pick data is found for its object.
  if (std::optional<MirelPickData> pick = ActorsFace::Get().FindPickData(actor->sceneObject()))
    Mirel::Pick3DObject::PickActorProcess(*pick, true);
}

void UIPartyMemberListItem::OnClickWaitCancelBtn() { GuildsPartiesFace::Get().SendCancelPartyInvite(_instanceID); }

void UIPartyMemberListItem::OnclickedBanButton() {
  // The same button has two meanings: on a summon's row it asks to end the summon, otherwise it
  // bans the member. When a ban is not available, a notice is shown.
  if (_memberType == UIPartyMemberType::SummonMonster) return ConfirmSummonEnd();
  GuildsPartiesFace& party = GuildsPartiesFace::Get();
  if (party.IsAvailablePartyBan(_instanceID)) return party.UIShowPartyBan(_instanceID);
  HudFace::Get().OpenTopMessageByKey("System_prepare");
}

void UIPartyMemberListItem::ConfirmSummonEnd() {
  // The dialog keeps its own shared pointer to the data, so a confirm still refers to the summon
  // it was opened for, even if the row has since been reused or destroyed.
  const std::shared_ptr<const GameActorData> row = _curItemActData;
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("smUI_summonEnd");
  box.confirmText = StringsFace::Text("party_btn_yes");
  box.onConfirm = [row] {
    if (!row) return;
    // The slot is looked up on confirm and not when the dialog opens, so the request uses the
    // index valid at that moment. If the summon has no slot by then, nothing is sent.
    if (const MirelControlActorSkillSlot::Slot slot = MirelControlActorSkillSlot::GetSummonSlotByActorKey(row->key))
      ServantsFace::Get().SendSummonUnequip(slot->slotIndex);
  };
  box.cancelText = StringsFace::Text("party_btn_no");
  box.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}

void UIPartyMemberListItem::OnClickedAppointButton() {
  UIFrameworkFace::Get().ShowNoticePopup(StringsFace::Text("System_prepare"));
}

// ---- small setters ----

void UIPartyMemberListItem::SetSimpleViewMode(bool value) {
  // A board search row keeps the group hidden even in the full view. _memberType is read here, so
  // it has to be set before this call.
  SetActive(_additionalInfoGroup, !value && _memberType != UIPartyMemberType::BoardWaiting);
}

void UIPartyMemberListItem::SetLeaderImage(bool value) { SetActive(_leaderIcon, value); }
void UIPartyMemberListItem::SetFollowButton(bool value) { SetActive(_followMark, value); }
void UIPartyMemberListItem::ShowDeathIcon(bool value) { SetActive(_deathIcon, value); }
void UIPartyMemberListItem::ShowDisconnectIcon(bool value) { SetActive(_disconnectIcon, value); }

void UIPartyMemberListItem::SetShowBanBtn(bool value) {
  if (engine::Button* ban = _buttonBan.Get()) ban->sceneObject()->SetActive(value);
}

// Writes the name as given, without the dimension formatting, and leaves the level alone. The next
// SetLevelAndName overwrites it.
void UIPartyMemberListItem::SetOnlyName(const std::string& name) {
  if (engine::Text* label = _nameLabel.Get()) label->SetText(name);
}

PartySlotType UIPartyMemberListItem::SlotType() const {
  const UIPartyMemberEmptySlot* empty = _emptySlot.Get();
  // Without an empty view the row reports None, and the setters below do nothing.
  return empty ? empty->CurSlotType() : PartySlotType::None;
}

void UIPartyMemberListItem::SetSlotType(PartySlotType type) {
  if (UIPartyMemberEmptySlot* empty = _emptySlot.Get()) empty->SetSlotType(type);
}

void UIPartyMemberListItem::SetEmptySlotEffect(bool value) {
  if (UIPartyMemberEmptySlot* empty = _emptySlot.Get()) empty->SetActiveEffect(value);
}

void UIPartyMemberListItem::SetEmptySlotButton(bool value) {
  if (UIPartyMemberEmptySlot* empty = _emptySlot.Get()) empty->SetActiveButton(value);
}

void UIPartyMemberListItem::SetOnClickEmptySlotEvent(std::function<void(PartySlotType)> onClick) {
  // The handler lives in the empty view and replaces the one set before, so there is one listener
  // at a time.
  if (UIPartyMemberEmptySlot* empty = _emptySlot.Get()) empty->SetOnClickEvent(std::move(onClick));
}
