/*
 * Runs the HUD panel that describes the selected actor or party member. Show checks the request,
 * clears the old selection, records the new id and has GetUI fetch the view of the right kind,
 * which is then filled. After that, changes arrive by events: player data, buffs and actor removal
 * for actors, and OnChangedPartymemberData for party members. _aid ties these together, since buff
 * and removal events for other ids are ignored. When the shown actor dies or is removed,
 * ChangeToTargetOrHide moves on to the player's current target or closes the panel.
 */
#include "ui/hud/target/MirelSelectActorInfo.h"

#include <algorithm>
#include <optional>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "assets/MirelAddressables.h"
#include "combat/buff/GameActorBuffEffect.h"
#include "combat/buff/MirelActorBuffEffects.h"
#include "combat/buff/MirelBuffEffectData.h"
#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameNpcType.h"
#include "data/rows/GameSkillKlass.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/PrivateLandFace.h"
#include "services/PvpFace.h"
#include "services/QuestsFace.h"
#include "ui/framework/LayerCanvas.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UITypeInformation.h"
#include "ui/hud/target/UIHPGauge.h"
#include "ui/hud/target/UISelectedActorInfo.h"
#include "ui/hud/target/UISelectedNPCActorInfo.h"
#include "ui/hud/target/UISelectedProductionActorInfo.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr int kTypeGroupPlayer = 16;
constexpr int kTargetInfoProduction = 4;

// Names may hold line breaks, and the panel wants one line: "Iron\nGolem" becomes "Iron Golem".
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

std::string LevelText(int level) { return "Lv." + std::to_string(level); }

// An actor without an NpcType gives 0, which Show treats as not selectable.
int TargetInfo(const MirelActor& actor) {
  const auto& npcType = actor.NpcType();
  return npcType ? npcType->targetInfo : 0;
}

// The weapon kind of the first equipped weapon and its type icon.
void EquippedWeapon(const MirelPlayerData& data, int& type, std::string& icon) {
  // Both outputs are set before the early return, so an unarmed actor clears the weapon of the
  // previous one.
  type = static_cast<int>(WeaponItemType::None);
  icon.clear();
  const MirelEquipItem* weapon = data.PlayerEquipItem().GetSkillWeaponItem();
  if (!weapon) return;
  type = static_cast<int>(GameSkillKlass::GetSkillItemType(weapon->itemData->equipItemType));
  icon = weapon->itemData->itemTypeIcon.str();
}

}  // namespace

// Crops and seeds share a template, but GetUI caches by kind, so each still gets its own instance.
const char* MirelSelectActorInfo::TemplatePath(ShowType kind) {
  switch (kind) {
    case ShowType::BOSS:
      return "GUI/Templates/HUD/UISelectedBossActorInfo.template";
    case ShowType::NPC:
      return "GUI/Templates/HUD/UISelectedNPCActorInfo.template";
    case ShowType::PRODUCTION:
    case ShowType::SEED:
      return UISelectedProductionActorInfo::kTemplatePath;
    default:
      return "GUI/Templates/HUD/UISelectedActorInfo.template";
  }
}

MirelSelectActorInfo::MirelSelectActorInfo() : _changeToTargetTimerHash(MirelUtil::GetGuidHashString()) {}

// The handlers are kept as members because Unsubscribe needs the same pointers again. They capture
// nothing and check IsDefault first, so a late event does not reach for an instance that is gone.
void MirelSelectActorInfo::OnStart() {
  _onAddBuff = std::make_shared<const MirelBuffManager::OnAddBuff>(
      [](MirelActor& a, int key, std::int64_t id, float timeOut, int count, MirelPlayerOpposition opposition) {
        if (IsDefault()) getDefault()->OnAddBuff(a, key, id, timeOut, count, opposition);
      });
  _onRemoveBuff = std::make_shared<const MirelBuffManager::OnRemoveBuff>([](MirelActor& a, std::int64_t id) {
    if (IsDefault()) getDefault()->OnRemoveBuff(a, id);
  });
  _onUpdateBuff =
      std::make_shared<const MirelBuffManager::OnUpdateBuff>([](MirelActor& a, float timeOut, std::int64_t id, int count) {
        if (IsDefault()) getDefault()->OnUpdateBuff(a, timeOut, id, count);
      });
  MirelBuffManager::Subscribe(_onAddBuff, _onRemoveBuff, _onUpdateBuff);
}

// Handlers and timer are detached before Release gives back the views, so that none of them runs
// against a released view.
void MirelSelectActorInfo::OnDestroy() {
  MirelBuffManager::Unsubscribe(_onAddBuff, _onRemoveBuff, _onUpdateBuff);
  StopChangeTimer();
  StopListeningPlayerData();
  if (_removalSubscribed) MirelActorManager::OnRemoveActorEvent() = nullptr;
  _removalSubscribed = false;
  Release();
}

UISelectedActorInfo* MirelSelectActorInfo::CurrentView() const { return _uiSelectedActorInfo.Get(); }

void MirelSelectActorInfo::Show(MirelActor* actor) { Show(actor, nullptr); }

void MirelSelectActorInfo::Show(const KVNF::PartyMember& partyMember) { Show(nullptr, &partyMember); }

void MirelSelectActorInfo::Show(MirelActor* actor, const KVNF::PartyMember* partyMember) {
  // Stopped ahead of the checks below: a pending switch to the current target must not replace
  // what is being asked for now, even if this request is then refused.
  StopChangeTimer();
  if (_type == Type::ALWAYS_BOSS_SHOW || PvpFace::Get().IsPvpRoom()) return;
  if (actor) {
    const int targetInfo = TargetInfo(*actor);
    // The actor already shown is skipped, so repeated calls do not rebuild the panel. The head
    // plate is required because the name colour, shield and skill-cancel gauges are read from it.
    if (actor->InstanceID() == _aid || !_enable || targetInfo == 0 || !MirelActorHeadInfo::Find(*actor)) return;
    InitControl();
    Clear();
    if (targetInfo > 5) return;
    // The type's value is one above the enum's: 4, the production value, becomes the ShowType
    // numbered 3.
    _hudType = static_cast<ShowType>(targetInfo - 1);
    ListenPlayerData(*actor);
    // Must be set before GetUI, which looks the actor up by _aid to decide whether the view offers
    // the action menu.
    _aid = actor->InstanceID();
    _guid = actor->Guid();
    if (!GetUI(_hudType)) return;
    ShowActorDetails(*actor);
    return;
  }
  if (partyMember) ShowPartyMember(*partyMember);
}

// Expects GetUI to have succeeded, as the view is used without a null check.
void MirelSelectActorInfo::ShowActorDetails(MirelActor& actor) {
  UISelectedActorInfo* view = CurrentView();
  const GameActorBuffEffect* effects = MirelActorBuffEffects::Find(actor.InstanceID());
  // This clears the icons of the previous target, but only if the actor has a buff record.
  if (effects) SetBuffIconList(_aid, effects->GetBuffList());
  view->SetHpGauge(actor);
  if (_hudType == ShowType::NPC) {
    if (auto* npcView = dynamic_cast<UISelectedNPCActorInfo*>(view)) npcView->SetNpcIcon(actor);
  }
  if (_hudType == ShowType::PRODUCTION || _hudType == ShowType::SEED) {
    if (auto* production = dynamic_cast<UISelectedProductionActorInfo*>(view)) ShowProduction(actor, *production);
  }
  if (_hudType == ShowType::NORMAL || _hudType == ShowType::BOSS) {
    // An actor without buffs still gets its name, level, colour and gauges:
    // stopping here would leave the previous target's name and level on
    // the panel.
    // The buffs' own attributes: icons the list above did not show.
    if (effects) {
      for (const GameActorBuffEffect::Buff& buff : effects->GetBuffList()) {
        if (buff && buff->key > 0) {
          view->AddBuffIcon(_aid, buff->key, buff->id, buff->time_out, buff->buffCount, buff->opposition);
        }
      }
    }
    if (MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(actor)) {
      view->SetNameTextColor(plate->NickNameColor());
      view->ShowShieldGauge(plate->ShieldSliderValue());
      // The gauge takes the elapsed time, worked out as maximum minus remaining: with 5 in total
      // and 2 left it starts at 3.
      view->ShowSkillCancelGauge(plate->SkillCancelSliderValue(),
                                 plate->SkillCancelMaxRemainTime() - plate->SkillCancelRemainTime(),
                                 plate->SkillCancelMaxRemainTime(), plate->SkillCancelCurHP(), plate->SkillCancelMaxHP());
    }
    view->SetLevelText(LevelText(actor.PlayerData().Level()));
  }
  ApplyName(actor);
  // Registering the listener does not deliver the present values, so they are pushed once by hand.
  // This comes last because it may already switch or hide the panel if the actor has no HP left.
  OnChangedPlayerData(actor.PlayerData());
}

// The crop's time left; a crop (not a seed) also asks what gathering gives.
void MirelSelectActorInfo::ShowProduction(MirelActor& actor, UISelectedProductionActorInfo& view) {
  view.SetTitleText(actor.PlayerData().displayName);
  const std::optional<PrivateLandCrop> crop = PrivateLandFace::Get().GetCropByActorId(actor.InstanceID());
  // The duration is scaled by 0.001, so 90000 becomes 90. The product is formed in double and
  // narrowed afterwards, and an unknown crop gives 0.
  view.PlayRemainTimer(crop ? static_cast<float>(static_cast<double>(crop->RemainGatherDuration) * 0.001) : 0.0f);
  if (crop && _hudType == ShowType::PRODUCTION) {
    view.SendRequestDropInfo(crop->DropId);
  } else {
    // Seeds and unknown crops send no request, so the drop display is set here instead of waiting
    // for an answer.
    view.SetInfo(-1, 0);
  }
}

void MirelSelectActorInfo::ApplyName(MirelActor& actor) {
  UISelectedActorInfo* view = CurrentView();
  if (!view) return;
  const MirelPlayerData& data = actor.PlayerData();
  const bool isPc = actor.IsActorType(ActorType::PC);
  // An empty display name falls back to the name in the actor's data row. Players and actors
  // without a row have no such fallback, so the name text is left alone.
  if (data.displayName.empty()) {
    // Actor ids and guids stay out of the log.
    if (isPc || !actor.ActorData()) {
      engine::Log::Error("SelectedActorInfo", "[SelectedActorInfo] displayName is empty! : actorType={}",
                         actor.ActorTypeValue());
      return;
    }
    const std::string name = actor.ActorData()->Name();
    engine::Log::Warning("SelectedActorInfo",
                         "[SelectedActorInfo] displayname is empty!, replaced with default actorData Name : actorType={}, "
                         "actorData.Key={}",
                         actor.ActorTypeValue(), actor.ActorData()->key);
    view->SetNameText(MirelHelper::GetDimensionNickName(data.Dimension(), name));
    return;
  }
  // Players are shown by nickname, others by display name.
  const std::string& name = isPc ? data.nickName : data.displayName;
  view->SetNameText(MirelHelper::GetDimensionNickName(data.Dimension(), OneLine(name)));
}

// Clear also drops the player-data listener, so from here on the panel follows the party records,
// matched by guid, and not the actor's own data.
void MirelSelectActorInfo::ShowPartyMember(const KVNF::PartyMember& member) {
  if (member.id() == _aid || !_enable) return;
  InitControl();
  Clear();
  _aid = member.id();
  _curSelectedPartyMemberGuid = member.guid();
  _hudType = ShowType::NORMAL;
  _type = Type::PARTY_MEMBER;
  if (!GetUI(ShowType::NORMAL)) return;
  if (const GameActorBuffEffect* effects = MirelActorBuffEffects::Find(_aid)) {
    // The member may be far away with no actor present, and then the buff icons are not filled
    // from the local record.
    if (MirelActorManager::GetActor(_aid)) SetBuffIconList(_aid, effects->GetBuffList());
  }
  ApplyPartyMember(member);
}

void MirelSelectActorInfo::ApplyPartyMember(const KVNF::PartyMember& member) {
  UISelectedActorInfo* view = CurrentView();
  if (!view) return;
  view->SetMaxHP(GAUGE_TYPE::NORMAL, member.hp_max());
  const std::string name = OneLine(member.name());
  // An empty name in the record leaves the text as it is.
  if (!name.empty()) view->SetNameText(name);
  view->SetLevelText(LevelText(member.level()));
  view->UpdateAtrribute(member.opposition());
  // A weapon key without an item row leaves the weapon display unchanged.
  if (const std::shared_ptr<const GameItemData> row = GameItemData::Find(member.weapon_item_key())) {
    view->UpdateWeaponType(static_cast<int>(GameSkillKlass::GetSkillItemType(row->equipItemType)),
                           row->itemTypeIcon.str());
  }
}

// Clear empties the stored guid, so once an actor is selected, later party updates stop here and
// cannot overwrite its panel.
void MirelSelectActorInfo::OnChangedPartymemberData(const KVNF::PartyMember& member) {
  if (!_isShow || !CurrentView() || _curSelectedPartyMemberGuid.empty() || _curSelectedPartyMemberGuid != member.guid()) {
    return;
  }
  _hudType = ShowType::NORMAL;
  ApplyPartyMember(member);
}

void MirelSelectActorInfo::Hide(bool isForceHide) {
  // A boss pinned to the panel stays as long as its actor exists, unless the caller forces the
  // hiding.
  if (_type == Type::ALWAYS_BOSS_SHOW && !isForceHide && MirelActorManager::GetActor(_aid)) return;
  Clear();
  if (!_isShow) return;
  _isShow = false;
  StopChangeTimer();
  if (UISelectedActorInfo* view = CurrentView()) view->Hide();
  // Only the reference is dropped. The instance stays in _dicCachedUI for the next target of the
  // same kind, until Release.
  _uiSelectedActorInfo = nullptr;
  if (_removalSubscribed) MirelActorManager::OnRemoveActorEvent() = nullptr;
  _removalSubscribed = false;
}

// Without a local player there is no target to ask for, and the panel is left as it is.
void MirelSelectActorInfo::ChangeToTargetOrHide(bool isForceHide) {
  MirelActor* control = nullptr;
  if (!MirelControlActor::TryGet(control) || !control) return;
  if (MirelActor* target = control->GetTarget()) {
    Show(target);
  } else {
    Hide(isForceHide);
  }
}

// Lets the panel follow a production object that comes back under a new instance id with the same
// guid. During the delay after a removal _guid is still set, so a match here also cancels the
// pending switch.
void MirelSelectActorInfo::CheckGuid(MirelActor& actor) {
  if (TargetInfo(actor) == kTargetInfoProduction && !_guid.empty() && actor.Guid() == _guid) Show(&actor);
}

void MirelSelectActorInfo::CheckDPadChangeToCurrentTarget() {
  if (!_isShow) return;
  MirelControlActor* control = MirelControlActor::Get();
  MirelActor* shown = MirelActorManager::GetActor(_aid);
  if (!control || !shown) return;
  float dist = 0.0f;
  // The shown actor is given up only when it is neither the player's target nor within detection
  // range, so a nearby selection survives a change of target.
  if (control->GetTargetAID() != _aid && !control->IsCheckRangeDetect(*shown, dist)) ChangeToTargetOrHide(false);
}

// The cache owns the instances, so they are handed back to the loader here. An object that has
// already gone leaves an empty reference and is skipped.
void MirelSelectActorInfo::Release() {
  for (auto& [kind, object] : _dicCachedUI) {
    if (engine::SceneObject* made = object.Get()) MirelAddressables::ReleaseInstance(made);
  }
  _dicCachedUI.clear();
  _uiSelectedActorInfo = nullptr;
  _isShow = false;
}

void MirelSelectActorInfo::InitControl() {
  // The event holds one handler, which is assigned and not added. The flag limits that to once per
  // showing, and Hide and OnDestroy reset both.
  if (_removalSubscribed) return;
  _removalSubscribed = true;
  MirelActorManager::OnRemoveActorEvent() = [](MirelActor& actor, int reason) {
    if (IsDefault()) getDefault()->OnRemoveActorEvent(actor, reason);
  };
}

void MirelSelectActorInfo::Clear() {
  // Comes first, while the listened actor's id and token are still stored.
  StopListeningPlayerData();
  _curSelectedPartyMemberGuid.clear();
  _guid.clear();
  // No HP of 0 or more equals -1, so the next target's HP reaches the gauge even if it matches the
  // last target's.
  _prvHp = -1;
  _aid = -1;
  _type = Type::NORMAL;
}

bool MirelSelectActorInfo::GetUI(ShowType kind) {
  UISelectedActorInfo* current = CurrentView();
  // A view of the right kind is reused as it stands, and the caller overwrites its contents.
  if (current && current->ShowType == static_cast<int>(kind)) return true;
  if (current) current->Hide();
  _uiSelectedActorInfo = nullptr;
  UISelectedActorInfo* view = nullptr;
  auto cached = _dicCachedUI.find(kind);
  // The cached object may have been destroyed along with its layer. The empty reference then leads
  // to a new instance, which replaces the entry.
  if (cached != _dicCachedUI.end() && cached->second) view = cached->second->GetComponent<UISelectedActorInfo>();
  if (!view) {
    Core::UI::Manager::instance();  // the views' layers, made on first use
    Core::UI::LayerCanvas* layer = Core::UI::Manager::GetLayer(Core::UI::Layer::Hud);
    const char* path = TemplatePath(kind);
    if (!layer || !path) return false;
    engine::SceneObject* made = MirelAddressables::Instantiate(path, layer->transform());
    if (!made) return false;
    view = made->GetComponent<UISelectedActorInfo>();
    if (!view) {
      // A template without the expected component is given back at once, since nothing else would
      // hold the instance.
      MirelAddressables::ReleaseInstance(made);
      return false;
    }
    // Marks the view with its kind, which the check at the top compares on the next call.
    view->ShowType = static_cast<int>(kind);
    _dicCachedUI[kind] = made;
  }
  _uiSelectedActorInfo = view;
  view->Show(IsCanActionMenuBtn());
  _isShow = true;
  return true;
}

// A party member whose actor is not present has no menu, because the type is read from the actor.
bool MirelSelectActorInfo::IsCanActionMenuBtn() const {
  MirelActor* actor = MirelActorManager::GetActor(_aid);
  return actor && actor->NpcType() && actor->NpcType()->npcTypeGroup == kTypeGroupPlayer;
}

void MirelSelectActorInfo::OnClickActionMenuBtn() {
  // Checked again at the tap, since the actor may have left after the button was shown. It also
  // guarantees that the lookup below finds one.
  if (!IsCanActionMenuBtn()) return;
  MirelActor* actor = MirelActorManager::GetActor(_aid);
  QuestsFace::Get().ShowActionMenu(actor->Guid(), actor->NickName(), actor->InstanceID());
}

void MirelSelectActorInfo::OnChangedPlayerData(MirelPlayerData& data) {
  UISelectedActorInfo* view = CurrentView();
  if (!view) return;
  SetItemOwnershipMembers(data.ItemOwnershipMembers());
  // The gauge is set only on a real change, because this handler also runs when other player data
  // changes.
  if (data.CurHP() != _prvHp) {
    _prvHp = data.CurHP();
    view->SetCurHP(data.CurHP());
  }
  view->UpdateAtrribute(data.AttackerOpposition());
  int weaponType = 0;
  std::string icon;
  EquippedWeapon(data, weaponType, icon);
  view->UpdateWeaponType(weaponType, icon);
  view->SetLevelText(LevelText(data.Level()));
  // Forced, so that a pinned boss does not hold the panel after its death.
  if (data.CurHP() < 1) ChangeToTargetOrHide(true);
}

void MirelSelectActorInfo::SetItemOwnershipMembers(const std::vector<std::int64_t>& members) {
  UISelectedActorInfo* view = CurrentView();
  if (!view) return;
  MirelControlActor* control = MirelControlActor::Get();
  // The icon means that the local player is among the owners. With other owners only, the name and
  // level are written again and the icon goes off.
  if (control && std::find(members.begin(), members.end(), control->InstanceID()) != members.end()) {
    view->SetActiveOwnershipIcon(true);
    return;
  }
  if (!members.empty()) {
    if (MirelActor* shown = MirelActorManager::GetActor(_aid)) {
      const MirelPlayerData& data = shown->PlayerData();
      // The nickname comes first, and the display name stands in when it is empty.
      const std::string& name = data.nickName.empty() ? data.displayName : data.nickName;
      view->SetNameText(MirelHelper::GetDimensionNickName(data.Dimension(), OneLine(name)));
      view->SetLevelText(LevelText(data.Level()));
    }
  }
  view->SetActiveOwnershipIcon(false);
}

void MirelSelectActorInfo::OnRemoveActorEvent(MirelActor& actor, int /*reason*/) {
  if (actor.InstanceID() != _aid) return;
  StopChangeTimer();
  if (TargetInfo(actor) == kTargetInfoProduction) {
    // A production object may be replaced shortly after its removal, so the switch waits for
    // kProductionRemoveDelay. _aid and _guid stay set meanwhile, which lets CheckGuid pick up the
    // successor.
    MirelTimerEvent::Play(_changeToTargetTimerHash, 0.0f, kProductionRemoveDelay, nullptr,
                          MirelTimerEvent::FinishEvent([] {
                            if (IsDefault()) getDefault()->ChangeToTargetOrHide(false);
                          }));
    return;
  }
  ChangeToTargetOrHide(false);
}

void MirelSelectActorInfo::StopChangeTimer() { MirelTimerEvent::Stop(_changeToTargetTimerHash, false); }

// One actor is listened to at a time. Its id is stored instead of a pointer, so stopping later is
// harmless if the actor has been removed.
void MirelSelectActorInfo::ListenPlayerData(MirelActor& actor) {
  StopListeningPlayerData();
  _listenedActor = actor.InstanceID();
  _playerDataToken = actor.PlayerData().EventChangedPlayerData.Add([](MirelPlayerData& data) {
    if (IsDefault()) getDefault()->OnChangedPlayerData(data);
  });
}

void MirelSelectActorInfo::StopListeningPlayerData() {
  // Negative means that nothing is listened to, which makes repeated calls harmless.
  if (_listenedActor < 0) return;
  if (MirelActor* actor = MirelActorManager::GetActor(_listenedActor)) {
    actor->PlayerData().EventChangedPlayerData.Remove(_playerDataToken);
  }
  _listenedActor = -1;
  _playerDataToken = {};
}

void MirelSelectActorInfo::AddBuffIcon(std::int64_t owner_aid, int buffKey, std::int64_t buffId, float time_out,
                                       int buffEffectCount, MirelPlayerOpposition opposition) {
  if (UISelectedActorInfo* view = CurrentView()) view->AddBuffIcon(owner_aid, buffKey, buffId, time_out, buffEffectCount, opposition);
}

void MirelSelectActorInfo::UpdateBuffIcon(std::int64_t buffId, float time_out, int buffCount) {
  if (UISelectedActorInfo* view = CurrentView()) view->UpdateBuffIcon(buffId, time_out, buffCount);
}

void MirelSelectActorInfo::RemoveBuffIcon(std::int64_t buffId) {
  if (UISelectedActorInfo* view = CurrentView()) view->RemoveBuffIcon(buffId);
}

void MirelSelectActorInfo::ShowShieldGauge(float value) {
  if (UISelectedActorInfo* view = CurrentView()) view->ShowShieldGauge(value);
}

void MirelSelectActorInfo::HideShieldGauge() {
  if (UISelectedActorInfo* view = CurrentView()) view->HideShieldGauge();
}

void MirelSelectActorInfo::ShowSkillCancelGauge(std::int64_t cur, std::int64_t max, float value, float startTime,
                                                float totalRemainTime) {
  if (UISelectedActorInfo* view = CurrentView()) view->ShowSkillCancelGauge(value, startTime, totalRemainTime, cur, max);
}

void MirelSelectActorInfo::HideSkillCancelGauge() {
  if (UISelectedActorInfo* view = CurrentView()) view->HideSkillCancelGauge();
}

// Rebuilds the icons from nothing, so an empty list leaves none. The opposition is passed as None
// here, and ShowActorDetails adds the buffs again with their own values.
void MirelSelectActorInfo::SetBuffIconList(std::int64_t owner_aid,
                                           const std::vector<std::shared_ptr<MirelBuffEffectData>>& buffs) {
  UISelectedActorInfo* view = CurrentView();
  if (!view) return;
  view->RemoveAllBuffIcon();
  for (const auto& buff : buffs) {
    if (buff) view->AddBuffIcon(owner_aid, buff->key, buff->id, buff->time_out, buff->buffCount, MirelPlayerOpposition::None);
  }
}

void MirelSelectActorInfo::SetBuffIconList(std::int64_t owner_aid, const std::vector<const KVNF::Buff*>& buffs) {
  UISelectedActorInfo* view = CurrentView();
  if (!view) return;
  view->RemoveAllBuffIcon();
  for (const KVNF::Buff* buff : buffs) {
    // The party records carry the time-out in milliseconds, as the field
    // server's buff records do; the icons count in seconds.
    if (buff) {
      // A timeout of 12500 becomes 12.5.
      view->AddBuffIcon(owner_aid, buff->key(), buff->id(), static_cast<float>(buff->timeout()) * 0.001f,
                        buff->countbuffnum(), MirelPlayerOpposition::None);
    }
  }
}

// The local player's icons go to its open character-information view
// instead; the panel gets them only while that view is closed.
bool MirelSelectActorInfo::ShowsBuffsOf(const MirelActor& actor) const {
  // The id check keeps the buffs of other actors off the panel, since the buff events report every
  // actor's changes.
  if (!_isShow || actor.InstanceID() != _aid) return false;
  if (!actor.IsControlActor()) return true;
  // The view lives in the HUD menus, above this panel: asked by its name.
  const Core::UI::UITypeInformation* view = Core::UI::UITypeInformation::FindByClassName("UIHUDCharacterInformation");
  return !(view && view->IsOpened());
}

void MirelSelectActorInfo::OnAddBuff(MirelActor& actor, int key, std::int64_t id, float timeOut, int count,
                                     MirelPlayerOpposition opposition) {
  if (ShowsBuffsOf(actor)) AddBuffIcon(_aid, key, id, timeOut, count, opposition);
}

void MirelSelectActorInfo::OnUpdateBuff(MirelActor& actor, float timeOut, std::int64_t id, int count) {
  if (ShowsBuffsOf(actor)) UpdateBuffIcon(id, timeOut, count);
}

void MirelSelectActorInfo::OnRemoveBuff(MirelActor& actor, std::int64_t id) {
  if (ShowsBuffsOf(actor)) RemoveBuffIcon(id);
}
