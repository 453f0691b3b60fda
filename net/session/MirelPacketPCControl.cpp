/*
 * Spreads one player-control record from the server over the client's subsystems, which are
 * reached through their Get() accessors. ApplyPCControl walks the record in a fixed order and
 * hands skills, target, AI state, fixed actor and prologue display to the smaller methods. Past
 * the recall tag it does nothing unless a control actor exists. An absent part is skipped, passed
 * on as null or treated as a reset, depending on the part, so check which applies before changing
 * a step. The prologue flag is remembered between calls so that prologue input switches only on a
 * change.
 */
#include "net/session/MirelPacketPCControl.h"

#include "net/connector/records/control.pb.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/ClientCoreFace.h"
#include "services/CombatFace.h"
#include "util/SkillSlotType.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/ItemsFace.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/GuildsPartiesFace.h"
#include "services/PlatformFace.h"
#include "services/PrivateLandFace.h"
#include "services/PvpFace.h"
#include "services/QuestsFace.h"
#include "data/rows/GameSkillKlass.h"
#include "data/rows/GameSkillWeaponType.h"
#include "services/TutorialsFace.h"
#include "services/WorldMapFace.h"
#include "services/UIFrameworkFace.h"
#include "util/MirelUtil.h"

namespace {

void ShowBossGauge(const KVNF::PCControlTTowerDungeon_BossStatus& boss) {
  CombatFace::Get().ShowBossAppearTimeGage(boss.status(), boss.duration() / 1000, boss.timeout() / 1000,
                                               boss.hp_ratio());
}

// Either a uid or a positive aid is enough. ApplyPCControl uses this to ignore an attention
// message that is present but blank, which would otherwise be passed on as the new attention
// point.
bool HasAttention(const KVNF::PCControlAttention& attention) {
  return !attention.uid().empty() || attention.aid() > 0;
}

}  // namespace

// An unknown type gives nullopt instead of a default, so each caller picks its own fallback:
// ApplyPCControl skips the slot, SetPCControlSkillData uses kWeaponNone.
std::optional<int> MirelPacketPCControl::SkillWeaponItemType(int type) {
  const GameSkillWeaponType::Ptr row = GameSkillWeaponType::Find_Single(type);
  if (!row) return std::nullopt;
  return static_cast<int>(GameSkillKlass::GetSkillItemType(row->itemType.str()));
}

// ------------------------------------------------------- the full record

void MirelPacketPCControl::OnPreApplyPCControl(const KVNF::PCControl& pcControl) {
  // An unset submessage reads as a default instance in protobuf, so without this check an empty
  // battle would be passed on.
  if (pcControl.has_alliance_battle()) PvpFace::Get().OnPrePCControlAllianceBattle(pcControl.alliance_battle());
}

// Applies a whole record. IsRelayStart adds steps for the start of a relay: it turns the prologue
// display off when the record has no active tutorial, and it runs the instance-dungeon and
// prologue-capsule steps at the end.
void MirelPacketPCControl::ApplyPCControl(const KVNF::PCControl& c, bool IsRelayStart) {
  MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  // A record without character info leaves what that info set before (the
  // recall tag, the dimension and the shared random stream) as it was.
  if (c.has_charinfo()) context.recallTagId = c.charinfo().recall_tagid();
  ActorsFace& actors = ActorsFace::Get();
  // The recall tag is stored before this return, so it is kept even when there is no actor yet.
  // The rest of the record is dropped in that case and not saved for later.
  if (!actors.HasControlActor()) return;
  TutorialsFace& tutorial = TutorialsFace::Get();
  CombatFace& combat = CombatFace::Get();
  HudFace& hud = HudFace::Get();
  PvpFace& pvp = PvpFace::Get();

  tutorial.ChangeLockedContentsList(c.locked_contents_key());
  combat.SetActiveWeaponSkillSlot(actors.GetWeaponItemType());
  actors.SetChangeChannelExpireTime(c.channel_move_expire());
  if (c.has_charinfo()) actors.SetSelectedDimension(c.charinfo().selected_dimension());
  if (c.has_ai_state_guardian()) actors.SetSummonCommandMode(c.ai_state_guardian().type(), false);
  actors.SetBattlePowerValue(c.battle_power());
  actors.SetServantBattlePowerData(c.sm_battle_power());
  if (c.has_skillslot()) {
    for (const KVNF::SkillSlot& slot : c.skillslot().skillslot()) {
      const std::optional<int> weapon = SkillWeaponItemType(slot.type());
      if (weapon) combat.PushSkillSlot(slot.skill(), slot.slot(), *weapon, SkillSlotType::Active);
    }
  }
  // Runs after the slots above have been pushed, so the skill data is applied to the slot layout
  // of this record and not to the previous one.
  for (const KVNF::Skill& skill : c.skill()) {
    combat.UpdateSkillSlot(skill.key(), actors.GetWeaponItemType(), skill, SkillSlotType::Active);
  }
  if (c.has_skill_control()) {
    const KVNF::PCControlSkillSystem& s = c.skill_control();
    // A missing part is passed as null, which makes the callee return at once, so the slots of
    // that kind stay as they were.
    SetPCControlSkillData(s.has_summon() ? &s.summon() : nullptr, PCControlSkillType::Summon);
    SetPCControlSkillData(s.has_rush() ? &s.rush() : nullptr, PCControlSkillType::Rush);
    SetPCControlSkillData(s.has_weapon() ? &s.weapon() : nullptr, PCControlSkillType::WeaponSkill);
    SetPCControlSkillData(s.has_revive() ? &s.revive() : nullptr, PCControlSkillType::ReviveCount);
  }
  for (const KVNF::PCControlTTowerDungeon_Status& status : c.ttower_status()) {
    ClientCoreFace::Get().SetDungeonPlayRemainTime(status.floor(), status.timeout());
  }
  // Needs no presence check: an unset alliance_ui reads as an empty message, whose list size is 0.
  if (c.alliance_ui().enemy_team_guild_name_size() > 0) hud.OpenTowerOfOrdealMessage(c.alliance_ui());
  ChatFace::Get().SetChatAlliance(c.has_chat_alliance() ? &c.chat_alliance() : nullptr);
  if (c.has_movespd()) actors.SetMoveSpd(c.movespd());
  if (combat.HasSkillHud()) {
    if (c.has_ttower_boss_status()) {
      ShowBossGauge(c.ttower_boss_status());
    } else {
      // A record without a boss status counts as the end of the fight, so the gauge is hidden
      // instead of left as it was.
      combat.HideBossAppearTimeGage();
    }
  }
  ItemsFace& items = ItemsFace::Get();
  items.ApplyPCControlItems(c.items());
  if (c.has_charinfo()) {
    ConnectorFace::Get().InitRandom(static_cast<std::uint64_t>(c.charinfo().random_seed()),
                                       static_cast<std::uint64_t>(c.charinfo().random_seq()));
  }
  SetPlayerTarget(c.has_target() ? &c.target() : nullptr);
  if (c.has_alliance_battle()) pvp.OnPCControlAllianceBattle(c.alliance_battle());
  if (c.alliancebattle_timeinfos_size() > 0) {
    pvp.OnAllianceBattleInfo_Time(c.alliancebattle_timeinfos(), c.has_private_stage_state());
  }
  // The waiting list is replaced, not merged: clearing first drops entries the record no longer
  // has, and an empty list leaves none.
  actors.ClearWaittingEntry();
  for (const KVNF::PCControlWaittingEntry& entry : c.watting()) actors.AddOrUpdateWaittingEntry(entry);
  if (c.has_block()) actors.SetControlFlag(c.block());
  // The mode is cleared before the new state is applied. In the reverse order the state just set
  // would be wiped; as it stands, a record without an AI state leaves the mode cleared.
  if (tutorial.HasAIModeManager()) tutorial.ClearAIMode();
  UpdatePCControlAIState(c.has_ai_state() ? &c.ai_state() : nullptr);
  if (c.has_map()) WorldMapFace::Get().SetNaviInstruction(c.map());
  // Scaled by 0.001, so a duration of 250 becomes 0.25.
  if (c.has_dpad()) InputCameraFace::Get().SetDpadSendTerm(static_cast<float>(c.dpad().duration()) * 0.001f);
  if (c.has_navioption()) actors.SetExcludeFilter(c.navioption().exclude_flag());
  if (c.has_action_state()) {
    const KVNF::PCControlActionState& a = c.action_state();
    actors.SetServerActorStateAction(a.state(), a.gather_klass(), a.target_id(), a.skill_key());
  }
  if (c.has_ttower_dungeon()) DungeonsFace::Get().UpdateBossChallengeHud(c.ttower_dungeon());
  actors.SetTowerRewardInfo(c.has_ttower_reward() ? &c.ttower_reward() : nullptr, true);
  if (c.has_fullness()) actors.SetFullness(c.fullness());
  WorldMapFace& worldmap = WorldMapFace::Get();
  if (c.waypoint_size() > 0 && worldmap.HasWaypointManager()) worldmap.UpdateWaypointData(false, c.waypoint());
  if (c.fix_actors_size() > 0) {
    // Only the first fixed actor is selected, while the minimap below gets the whole list.
    SetFixedActor(&c.fix_actors(0));
    if (hud.HasMinimapNavigation()) hud.UpdateDungeonBossStatus(c.fix_actors());
  }
  if (pvp.HasPvpManager()) pvp.UpdatePCControlPvp(c.has_pvp() ? &c.pvp() : nullptr);
  if (c.has_attention() && HasAttention(c.attention())) actors.SetAttentionPoint(c.attention());
  // An active tutorial has a revision above 0 and applies the prologue display on each record. A
  // later record without one leaves the display alone unless it starts a relay, so the prologue
  // does not end merely because one update omits it.
  if (c.has_tutorial() && c.tutorial().revision() > 0) {
    DoChangePrologueUI(true, c.tutorial().revision());
  } else if (IsRelayStart) {
    DoChangePrologueUI(false, 0);
  }
  if (c.parts_cooltime_size() > 0) {
    const KVNF::PCControlItemCooltime& cool = c.parts_cooltime(0);
    items.SetGlobalCoolTime(cool.item_ids(), cool.duration(), cool.cooltime());
  }
  if (c.ranking_status_size() > 0) pvp.SetRankingData(c.ranking_status(0));
  if (IsRelayStart) {
    DungeonsFace& dungeon = DungeonsFace::Get();
    if (c.has_instance_dungeon() && dungeon.HasInstantDungeonManager()) {
      dungeon.SetInstantDungeonPCControl(c.instance_dungeon());
    }
    // The identifier may be null, so it is tested before its type is read. Both the capsule type
    // and the capsule id have to match.
    if (context.curCapsuleIdent && context.curCapsuleIdent->capsuleExType == CapsuleExType::PROLOGUE &&
        context.CapusleCUID() == kPrologueCapsule) {
      PlatformFace::Get().WriteDefaultManualKey(29);
    }
  }
}

// Works in three passes: slots, then skill data, then summon extras. The second pass looks each
// slot up by skill key, so it relies on the first having pushed the new skills.
void MirelPacketPCControl::SetPCControlSkillData(const KVNF::PCControlSkillData* data, PCControlSkillType type) {
  if (!data) return;
  CombatFace& combat = CombatFace::Get();
  ActorsFace& actors = ActorsFace::Get();
  SkillSlotType slotType = SkillSlotType::None;  // carries over from entry to entry
  for (const KVNF::SkillSlot& slot : data->slot().skillslot()) {
    int weapon = kWeaponNone;
    // Active sets only the weapon and leaves slotType at None. The other kinds set slotType and
    // keep kWeaponNone.
    switch (type) {
      case PCControlSkillType::Active: weapon = SkillWeaponItemType(slot.type()).value_or(kWeaponNone); break;
      case PCControlSkillType::Summon: slotType = MirelUtil::SummonSkillTypeToSlotType(slot.type()); break;
      case PCControlSkillType::Rush: slotType = SkillSlotType::RushSkill; break;
      case PCControlSkillType::ReviveCount: slotType = SkillSlotType::Reivive; break;
      case PCControlSkillType::WeaponSkill: slotType = SkillSlotType::WeaponSkill; break;
    }
    // A skill key below 1 marks an empty slot: slot 2 with skill 0 is removed, while slot 2 with
    // skill 5 is pushed.
    if (slot.skill() < 1) {
      combat.RemoveSlot(slot.slot(), slotType);
    } else {
      combat.PushSkillSlot(slot.skill(), slot.slot(), weapon, slotType);
    }
  }
  const int skillWeapon = type == PCControlSkillType::Active ? actors.GetWeaponItemType() : kWeaponNone;
  for (const KVNF::Skill& skill : data->skill()) {
    if (skill.key() <= 0) continue;
    const std::optional<MirelSkillSlotInfo> slot = combat.GetSlotByKey(skill.key());
    // A skill that sits in no slot is skipped, because the slot type for the update comes from the
    // slot found.
    if (slot) combat.UpdateSkillSlot(skill.key(), skillWeapon, skill, slot->slotType);
  }
  HudFace& hud = HudFace::Get();
  GuildsPartiesFace& party = GuildsPartiesFace::Get();
  for (const KVNF::PCControlSkillData_Summon& extra : data->extra_summon()) {
    // An entry whose slot has no summon slot names nothing to show.
    const std::optional<MirelSkillSlotInfo> summon = combat.GetSummonSlot(extra.slot());
    if (!summon) continue;
    const int actorKey = extra.summon_thumbnail().actor_key();
    combat.SetSummonSlotActorKey(extra.slot(), actorKey);
    combat.ActiveSummonMonsterSlotIcon(true, extra.slot(), actorKey);
    combat.UpdateSummonMonsterSlot(extra.slot(), &extra.summon_thumbnail());
    // The summon calls above use the slot number from the record, but the groggy slot is addressed
    // by slotIndex of the slot found. The two must not be swapped.
    if (combat.GetGroggySlotBySlotIndex(summon->slotIndex)) combat.SetGroggySlotActorKey(summon->slotIndex, actorKey);
    if (hud.HasCharacterInfoHud()) {
      // The two receivers use different units: the timer gets the durations scaled by 0.001, so
      // 5000 becomes 5, while SetGroggy below gets the raw 5000, and only if the timer returned a
      // member.
      const std::optional<std::int64_t> member =
          hud.ShowRescueTimer(actorKey, static_cast<float>(extra.summon_groggy_expire_duration()) * 0.001f,
                              static_cast<float>(extra.summon_groggy_expire_total()) * 0.001f);
      if (member) ActorPresentationFace::Get().SetGroggy(*member, extra.summon_groggy_expire_duration(), 0, false);
    }
    if (party.HasPartyManager() && hud.HasPartyMemberList()) hud.ApplyPartyControl(extra.summon_thumbnail());
  }
}

void MirelPacketPCControl::SetPlayerTarget(const KVNF::PCControlTarget* target) {
  if (!target || !InputCameraFace::Get().HasPlay()) return;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  // A target that cannot be set clears the current one instead of keeping it. A record without a
  // target returns above and changes nothing.
  if (!actors.SetTargetActor(target->target_id())) actors.UnTarget();
}

void MirelPacketPCControl::UpdatePCControlAIState(const KVNF::PCAIMode* state) {
  if (!state) return;
  // The state is stored for any type, before the two refreshes. A type not named in the switch
  // still gets this far but leaves the bottom message as it is.
  TutorialsFace::Get().SetAIModeState(*state);
  HudFace& hud = HudFace::Get();
  hud.RefreshHudMenuButton();
  PrivateLandFace::Get().RefreshAutoButton();
  switch (state->type()) {
    case TutorialsFace::AI_NONE:
      hud.CloseBottomMessage();
      break;
    case TutorialsFace::AI_AUTOQUEST:
      SetQuickMoveStateByQuestID(state->quest_id());
      hud.OpenBottomMessage(false);
      break;
    case TutorialsFace::AI_AUTOMOVE:
      hud.OpenBottomMessage(WorldMapFace::Get().IsWorldmapPanelShown());
      break;
    default:
      break;
  }
}

// Sets the quick-move button only if the button's target quest is the given one and has a row. An
// active quest with viewTeleport_Occur gives 1, and without it 0. For an accepted quest with
// missions {done, open}, the second one decides: if it allows a teleport the status is 1,
// otherwise the button keeps its old status.
void MirelPacketPCControl::SetQuickMoveStateByQuestID(const std::string& quest_id) {
  QuestsFace& quests = QuestsFace::Get();
  const std::optional<MirelFastBtnQuest> quest = quests.FastBtnTargetQuest();
  if (!quest || quest->quest_id != quest_id || !quest->hasRow) return;
  int status = 0;
  if (quest->status == MirelFastBtnQuest::ACTIVE && quest->viewTeleport_Occur) {
    status = 1;
  } else if (quest->status == MirelFastBtnQuest::COMPLETABLE) {
    status = quest->viewTeleport_finish ? 1 : 0;
  } else if (quest->status == MirelFastBtnQuest::ACCEPTED && !quest->missionCompleted.empty()) {
    for (std::size_t i = 0; i < quest->missionCompleted.size(); ++i) {
      // The teleport list may be shorter than the mission list; a mission past its end counts as
      // having no teleport.
      const bool teleport = i < quest->viewTeleportMissionTypes.size() && quest->viewTeleportMissionTypes[i];
      if (!quest->missionCompleted[i] && teleport) {
        quests.SetFastBtnStatus(1);
        return;
      }
    }
    return;  // otherwise unchanged
  }
  quests.SetFastBtnStatus(status);
}

void MirelPacketPCControl::SetFixedActor(const KVNF::PCControlFixActor* fix) {
  if (!fix || fix->user_type() != 0) return;
  HudFace::Get().ShowFixedSelectActor(fix->aid());
}

// The revision picks the details: 1 hides the quest and party display, 3 turns the click condition
// off, and only 0 enables the quick-equip popup. So (true, 3) turns the click condition off,
// disables the popup, shows the quest display and hides the chat.
void MirelPacketPCControl::DoChangePrologueUI(bool value, int revision) {
  if (revision == 3) TutorialsFace::Get().SetCheckInputConditionClick(false);
  ItemsFace::Get().SetFastEquipPopupEnabled(revision == 0);
  HudFace& hud = HudFace::Get();
  hud.ShowQuestAndPartyHud(revision != 1);
  // The old value is read before it is overwritten, so the input switch fires only on a change.
  // Calls with (true, 1) and then (true, 2) turn prologue input on once, while the display calls
  // below run both times.
  const bool was = _isChangedProllogueUI;
  _isChangedProllogueUI = value;
  if (!was && value) InputCameraFace::Get().SetPrologueInput(true);
  if (was && !value) InputCameraFace::Get().SetPrologueInput(false);
  hud.ChangeHudMenuPrologue(value);
  hud.ChangeMinimapPrologue(value);
  CombatFace::Get().ChangeSkillHudPrologue(value);
  ChatFace::Get().ShowChattingHud(!value);
  UIFrameworkFace::Get().SetProloguePlaying(value);
}
