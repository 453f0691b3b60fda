// The control-record changes of MirelPacketPCControl: updates become
// commands of the control actor's queue and are applied when due.
#include <memory>

#include "net/connector/records/control.pb.h"
#include "services/ActorPresentationFace.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/ClientCoreFace.h"
#include "services/CombatFace.h"
#include "util/SkillSlotType.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "net/session/MirelPacketPCControl.h"
#include "net/session/model/DataObserver.h"
#include "services/ServantsFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/PvpFace.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/RowKeys.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WorldMapFace.h"
#include "util/MirelUtil.h"

namespace {

using Define::Inventory::kCalcInven;
// Written into a command when it is queued and compared again when it is applied, so both ends
// have to use this one constant.
constexpr const char* kPrivateStoreSell = "privatestore_sell";
// Used for the servant popup and the player popup alike.
constexpr float kBattlePowerShowSeconds = 6.0f;

// A record can be present in the update and still be blank. Either a uid or a positive aid makes
// it count, so a blank one never reaches SetAttentionPoint.
bool MirelPacketPCControlUpdateHasAttention(const KVNF::PCControlAttention& attention) {
  return !attention.uid().empty() || attention.aid() > 0;
}

// Flattens an inventory item into the change entry a command carries. Tier and rarity come from
// the item row and not from the message; without a row for the key both keep their defaults and
// the entry is still returned.
ItemChangeStruct ChangeOf(const KVNF::InvenItem& invenItem) {
  ItemChangeStruct change;
  change.item_id = invenItem.item().id();
  change.key = invenItem.item().key();
  if (const std::shared_ptr<const GameItemData> row = GameItemData::Find(change.key)) {
    change.tier = row->tier;
    // The row holds the rarity as text and the change entry holds a number: "Legend" becomes 4.
    change.rarity = RowKeys::SoulStoneRarityNumber(row->rarity.str());
  }
  change.slot = invenItem.slot();
  change.count = invenItem.item().count();
  return change;
}

}  // namespace

// Applies nothing itself. Each update becomes a command that ApplyActorEventPCControlUpdate
// carries out later. Without a control actor the updates are dropped here, not kept for a later
// one.
void MirelPacketPCControl::ApplyPCControlUpdate(const google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate>& updates,
                                                std::int64_t order_time_stamp) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor() || updates.empty()) return;
  for (const KVNF::PCControlUpdate& update : updates) {
    auto command = std::make_shared<MirelPCControlUpdateEvent>();
    // The update's duration is an offset from the shared order stamp: with 1000, durations of 50
    // and 120 give 1050 and 1120.
    command->priority_time_stamp = order_time_stamp + update.duration();
    command->duration = update.duration();
    // The command gets its own copy because it can outlive this call, while the list belongs to
    // the caller.
    command->pcControlUpdate = std::make_shared<const KVNF::PCControlUpdate>(update);
    for (const KVNF::PCControlUpdateSubscribeItem& item : update.update_subscribe().item()) {
      // Items of kCalcInven are taken in any state. Items of the other inventories are taken only
      // while the server actor state is the private shop.
      if (item.inven_type() != kCalcInven &&
          actors.ServerActorState() != ActorsFace::kServerActorStatePrivateShop) {
        continue;
      }
      // The reason depends on the inventory type alone. If only other inventories contributed, the
      // change list may be filled while the reason stays empty, and ApplySubscribeUpdate then
      // sends no item message.
      if (command->item_change_reason.empty() && item.inven_type() == kCalcInven) {
        command->item_change_reason = kPrivateStoreSell;
      }
      // Updated items are not listed here; they reach the item service through UpdateSubscribeData
      // when the command is applied.
      for (const KVNF::InvenItem& added : item.added_items()) command->item_update_list.push_back(ChangeOf(added));
    }
    actors.AddPCControlUpdateEvent(std::move(command));
  }
}

// Treats the list as the complete set of active slots. Every slot starts out marked for a reset, a
// filled slot loses its mark, and what is still marked at the end is reset. With slots 1, 3 and 7,
// all three are pushed and slots 2 and 4 are reset.
void MirelPacketPCControl::ApplySkillSlotUpdate(const KVNF::PCControlUpdate& u) {
  CombatFace& combat = CombatFace::Get();
  // The array is a member and still holds the marks of the preceding update, so it has to be
  // filled again before the loop.
  removeCheckSkillSlotArray.fill(true);
  for (const KVNF::SkillSlot& slot : u.update_skillslot().skillslot()) {
    const std::optional<int> weapon = MirelPacketPCControl::SkillWeaponItemType(slot.type());
    // Leaving before the mark is cleared means that a slot with an unknown weapon type is reset as
    // if it had not been sent.
    if (!weapon) continue;
    combat.PushSkillSlot(slot.skill(), slot.slot(), *weapon, SkillSlotType::Active);
    // Only the four active slots have marks; other slot numbers are filled
    // but have no look to reset.
    if (slot.slot() >= 1 && slot.slot() <= static_cast<int>(removeCheckSkillSlotArray.size())) {
      // Slot numbers start at 1 and the array at 0, so slot 3 clears index 2. The range check
      // above keeps a slot such as 7 from writing past the end.
      removeCheckSkillSlotArray[static_cast<std::size_t>(slot.slot() - 1)] = false;
    }
  }
  for (std::size_t i = 0; i < removeCheckSkillSlotArray.size(); ++i) {
    if (removeCheckSkillSlotArray[i]) combat.ResetActiveSkillSlotUI(static_cast<int>(i) + 1);
  }
}

// Sends the sale message before the item data changes, then sets the subscriptions. Added ids go
// before deleted ones, so an id in both lists gets false as its last status.
void MirelPacketPCControl::ApplySubscribeUpdate(const KVNF::PCControlUpdate& u, MirelPCControlUpdateEvent& command) {
  ItemsFace& items = ItemsFace::Get();
  if (!items.HasItemQueryManager()) return;
  // The reason and the change list were fixed when the command was queued; the server actor state
  // is not looked at again here.
  if (command.item_change_reason == kPrivateStoreSell) {
    ActorsFace::Get().SendUpdateItemMessage(command, bGoodItem);
  }
  const KVNF::PCControlUpdateSubscribe& s = u.update_subscribe();
  for (const KVNF::PCControlUpdateSubscribeItem& item : s.item()) items.UpdateSubscribeData(item);
  for (int id : s.added_subscribe_id()) items.SetSubscribeStatus(id, true);
  for (int id : s.deleted_subscribe_id()) items.SetSubscribeStatus(id, false);
}

// A lone reward is set whatever its type. Among several, only those of type 1 are set and the
// others add their items. Types 2, 1, 3 give add, set, add and then one execute.
void MirelPacketPCControl::ApplyOfflineRewards(const KVNF::PCControlUpdate& u) {
  TutorialsFace& tutorial = TutorialsFace::Get();
  // Returning here keeps an update without rewards from reaching the execute call at the end.
  if (u.offline_reward_size() == 0) return;
  if (u.offline_reward_size() == 1) {
    tutorial.OfflineRewardSet(u.offline_reward(0));
  } else {
    for (const KVNF::PCControlOfflineReward& reward : u.offline_reward()) {
      if (reward.reward_type() == 1) {
        tutorial.OfflineRewardSet(reward);
      } else {
        tutorial.OfflineRewardAddItems(reward.rewards());
      }
    }
  }
  // Stands after the loop so that all rewards of one update are shown by a single execute.
  tutorial.OfflineRewardExecute();
}

// Stores the new values first and then announces them. The stored data is set even when the
// difference is zero; only the popups depend on it. Servants come before the player.
void MirelPacketPCControl::ApplyBattlePowers(const KVNF::PCControlUpdate& u) {
  ActorsFace& actors = ActorsFace::Get();
  UIFrameworkFace& framework = UIFrameworkFace::Get();
  if (u.update_sm_battle_power_size() > 0) {
    actors.SetServantBattlePowerData(u.update_sm_battle_power());
    for (const KVNF::PCControlSmBattlePower& power : u.update_sm_battle_power()) {
      // Skips just the popup of this servant; its data went in with the whole list above.
      if (power.diff() == 0 || !GameActorData::Find(power.actor_key())) continue;
      framework.CloseBattlePowerPopups();
      // The record is captured by value, so the callback does not depend on the update still being
      // alive. It closes the popups again before showing its own, since an earlier servant's popup
      // may have opened in the meantime.
      framework.PlayGameEnterEvent(UIFrameworkFace::SUB_KEY_GAME_ENTER_CHAR_CHANGE_SERVANT_BATTLE_POWER,
                                   kBattlePowerShowSeconds, [power] {
                                     UIFrameworkFace& view = UIFrameworkFace::Get();
                                     view.CloseBattlePowerPopups();
                                     view.ShowServantBattlePower(power);
                                   });
    }
  }
  if (u.update_battle_power_size() > 0) {
    // Only the first entry is read, as with the other repeated fields here that describe the
    // player alone.
    const KVNF::PCControlBattlePower& power = u.update_battle_power(0);
    actors.SetBattlePower(power);
    if (power.diff() != 0) {
      framework.CloseBattlePowerPopups();
      framework.PlayGameEnterEvent(UIFrameworkFace::SUB_KEY_GAME_ENTER_CHAR_CHANGE_BATTLE_POWER, kBattlePowerShowSeconds,
                                   [power] { UIFrameworkFace::Get().ShowUserBattlePower(power); });
    }
  }
}

// Applies the parts of one update in a fixed order, each behind its own presence check, so absent
// parts leave their state alone. The exceptions are the target, the AI state and the locked
// contents, whose calls run for every update. The result is false only without a control actor.
bool MirelPacketPCControl::ApplyActorEventPCControlUpdate(MirelPCControlUpdateEvent& command) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  // A command without an update has nothing to apply and counts as done.
  if (!command.pcControlUpdate) return true;
  const KVNF::PCControlUpdate& u = *command.pcControlUpdate;
  CombatFace& combat = CombatFace::Get();
  HudFace& hud = HudFace::Get();
  PvpFace& pvp = PvpFace::Get();
  DungeonsFace& dungeon = DungeonsFace::Get();

  if (u.has_update_action_state()) {
    const KVNF::PCControlActionState& a = u.update_action_state();
    actors.SetServerActorStateAction(a.state(), a.gather_klass(), a.target_id(), a.skill_key());
    // Only action states 0 and 2 clear the reserve status of the skill slots; other states leave
    // it as it is.
    if ((a.state() == 0 || a.state() == 2) && combat.HasSkillSlotManager()) combat.ResetSkillSlotReserveServerStatus();
  }
  if (u.has_update_movespd()) actors.SetMoveSpd(u.update_movespd());
  if (u.ui_ranking_size() > 0) actors.SetLevelRanking(u.ui_ranking(0));
  // Deletions run before additions, so an entry named in both lists is present again at the end.
  // The skill removals below keep the same order.
  for (const KVNF::PCControlDelWaittingEntry& entry : u.delete_waitting()) actors.DeleteWaittingEntry(entry);
  for (const KVNF::PCControlWaittingEntry& entry : u.update_waitting()) actors.AddOrUpdateWaittingEntry(entry);
  for (std::int64_t key : u.del_skill()) combat.RemoveSkillSlot(key);
  if (u.has_update_skillslot()) ApplySkillSlotUpdate(u);
  for (const KVNF::Skill& skill : u.update_skill()) {
    combat.UpdateSkillSlot(skill.key(), actors.GetWeaponItemType(), skill, SkillSlotType::Active);
  }
  for (const KVNF::Skill& skill : u.add_skill()) {
    combat.UpdateSkillSlot(skill.key(), actors.GetWeaponItemType(), skill, SkillSlotType::Active);
  }
  if (u.has_update_skill_control()) {
    const KVNF::PCControlSkillSystemUpdate& s = u.update_skill_control();
    // The data does not say which kind it belongs to, so the kind is passed along. A part that was
    // not sent goes in as null and is ignored.
    SetPCControlDataUpdate(s.has_update_summon() ? &s.update_summon() : nullptr, PCControlSkillType::Summon);
    SetPCControlDataUpdate(s.has_update_rush() ? &s.update_rush() : nullptr, PCControlSkillType::Rush);
    SetPCControlDataUpdate(s.has_update_weapon() ? &s.update_weapon() : nullptr, PCControlSkillType::WeaponSkill);
    SetPCControlDataUpdate(s.has_update_revive() ? &s.update_revive() : nullptr, PCControlSkillType::ReviveCount);
  }
  if (u.has_update_ai_state_guardian()) actors.SetSummonCommandMode(u.update_ai_state_guardian().type(), true);
  if (u.has_update_items()) ItemsFace::Get().ApplyPCControlUpdateItems(u.update_items());
  // Called even when no target was sent; null tells the setter so. The AI state below works the
  // same way.
  SetPlayerTarget(u.has_update_target() ? &u.update_target() : nullptr);
  if (u.has_update_block()) actors.SetControlFlag(u.update_block());
  UpdatePCControlAIState(u.has_update_ai_state() ? &u.update_ai_state() : nullptr);
  if (u.has_update_navioption()) actors.SetExcludeFilter(u.update_navioption().exclude_flag());
  if (u.has_update_map()) WorldMapFace::Get().SetNaviInstruction(u.update_map());
  // Without an item query manager only the subscription changes are left
  // out; the changes after them still apply.
  if (u.has_update_subscribe()) ApplySubscribeUpdate(u, command);
  if (u.has_update_ttower_dungeon()) dungeon.UpdateBossChallengeHud(u.update_ttower_dungeon());
  for (const KVNF::PCControlTTowerDungeon_Status& status : u.update_ttower_status()) {
    ClientCoreFace::Get().SetDungeonPlayRemainTime(status.floor(), status.timeout());
  }
  if (u.update_alliance_ui_size() > 0 && u.update_alliance_ui(0).enemy_team_guild_name_size() > 0) {
    hud.OpenTowerOfOrdealMessage(u.update_alliance_ui(0));
  }
  if (u.has_update_ttower_boss_status() && combat.HasSkillHud()) {
    const KVNF::PCControlTTowerDungeon_BossStatus& boss = u.update_ttower_boss_status();
    // The division drops the remainder: 1999 becomes 1 and 2500 becomes 2.
    combat.ShowBossAppearTimeGage(boss.status(), boss.duration() / 1000, boss.timeout() / 1000, boss.hp_ratio());
  }
  if (u.has_update_instance_dungeon() && dungeon.HasInstantDungeonManager()) {
    dungeon.SetInstantDungeonPCControl(u.update_instance_dungeon());
  }
  // The change flag and the reward are separate fields, so a flag of 1 without a reward passes
  // null.
  if (u.ttower_reward_change() == 1) actors.SetTowerRewardInfo(u.has_ttower_reward() ? &u.ttower_reward() : nullptr, false);
  if (u.has_fullness()) actors.SetFullness(u.fullness());
  if (u.fix_actors_size() > 0) {
    // The fixed actor is taken from the first entry alone, while the minimap gets the whole list.
    SetFixedActor(&u.fix_actors(0));
    if (hud.HasMinimapNavigation()) hud.UpdateDungeonBossStatus(u.fix_actors());
  }
  if (u.has_update_pvp() && pvp.HasPvpManager()) pvp.UpdatePCControlPvp(&u.update_pvp());
  if (u.has_update_alliance_battle()) pvp.OnPCControlAllianceBattle(u.update_alliance_battle());
  if (u.has_update_attention() && MirelPacketPCControlUpdateHasAttention(u.update_attention())) actors.SetAttentionPoint(u.update_attention());
  if (u.update_pictorial_size() > 0 && u.update_pictorial(0).change_lv() > 0) {
    hud.OpenPictorialLevelUp(u.update_pictorial(0).level(), "pictorialUI_levelup");
  }
  if (u.parts_cooltime_size() > 0) {
    const KVNF::PCControlItemCooltime& cool = u.parts_cooltime(0);
    ItemsFace::Get().SetGlobalCoolTime(cool.item_ids(), cool.duration(), cool.cooltime());
  }
  // Has no presence check, so an update without locked contents passes an empty list.
  TutorialsFace::Get().UpdateUnlcokedContentsList(u.locked_contents());
  if (u.update_chat_alliance_size() > 0) ChatFace::Get().SetChatAlliance(&u.update_chat_alliance(0));
  ApplyOfflineRewards(u);
  if (u.has_alliance_battle_waitting_info() && u.alliance_battle_waitting_info().counts_size() > 0) {
    pvp.OnAllianceBallteWaittingInfo(u.alliance_battle_waitting_info());
  }
  ApplyBattlePowers(u);
  return true;
}

// Works in three passes: slot entries, then the skills in them, then the extra summon data. The
// order matters because the skill pass looks up slots by key and should find those just filled.
// Null data or a missing slot manager skips all three.
void MirelPacketPCControl::SetPCControlDataUpdate(const KVNF::PCControlSkillDataUpdate* data, PCControlSkillType type) {
  CombatFace& combat = CombatFace::Get();
  if (!data || !combat.HasSkillSlotManager()) return;
  int weapon = kWeaponNone;  // of the last slot entry, for the skills below
  for (const KVNF::SkillSlot& slot : data->update_slot().skillslot()) {
    SkillSlotType slotType = SkillSlotType::None;
    // Reset for every entry so that the weapon of an earlier one does not carry over.
    weapon = kWeaponNone;
    switch (type) {
      case PCControlSkillType::Active:
        // A missing row falls back to kWeaponNone and the entry is still handled, whereas
        // ApplySkillSlotUpdate skips it.
        weapon = MirelPacketPCControl::SkillWeaponItemType(slot.type()).value_or(kWeaponNone);
        break;
      // The one kind whose slot type depends on the entry; the others use a fixed one.
      case PCControlSkillType::Summon: slotType = MirelUtil::SummonSkillTypeToSlotType(slot.type()); break;
      case PCControlSkillType::Rush: slotType = SkillSlotType::RushSkill; break;
      case PCControlSkillType::ReviveCount: slotType = SkillSlotType::Reivive; break;
      case PCControlSkillType::WeaponSkill:
        slotType = SkillSlotType::WeaponSkill;
        weapon = MirelPacketPCControl::SkillWeaponItemType(slot.type()).value_or(kWeaponNone);
        break;
    }
    if (slot.skill() > 0) {
      combat.PushSkillSlot(slot.skill(), slot.slot(), weapon, slotType);
    } else if (type != PCControlSkillType::WeaponSkill) {
      combat.RemoveSlot(slot.slot(), slotType);
      if (type == PCControlSkillType::Summon) {
        combat.ActiveSummonMonsterSlotIcon(false, slot.slot(), -1);
        combat.UpdateSummonMonsterSlot(slot.slot(), nullptr);
      }
    }
  }
  for (const KVNF::PCControlSkillUpdate& entry : data->update_skill()) {
    // The deleted key goes first, so a skill deleted and added in the same entry is not removed
    // afterwards.
    if (entry.del() > 0) combat.RemoveSkillSlot(entry.del());
    for (const KVNF::Skill* skill : {entry.has_add() ? &entry.add() : nullptr, entry.has_update() ? &entry.update() : nullptr}) {
      if (!skill) continue;
      // The slot type comes from the slot that holds the skill and not from the kind passed in. A
      // skill that sits in no slot is passed over.
      const std::optional<MirelSkillSlotInfo> slot = combat.GetSlotByKey(skill->key());
      if (slot) combat.UpdateSkillSlot(skill->key(), weapon, *skill, slot->slotType);
    }
  }
  HudFace& hud = HudFace::Get();
  GuildsPartiesFace& party = GuildsPartiesFace::Get();
  const bool partyList = party.HasPartyManager() && hud.HasPartyMemberList();
  for (const KVNF::PCControlSkillData_SummonUpdate& extra : data->update_extra_summon()) {
    const int slot = extra.slot();
    const bool hasGroggy = combat.GetGroggySlotBySlotIndex(slot).has_value();
    // A new summon also gets its actor key stored and its icon switched on; the updated ones below
    // need neither.
    for (const KVNF::ThumbnailMonster& thumb : extra.add_summon_thumbnail()) {
      combat.UpdateSummonMonsterSlot(slot, &thumb);
      if (partyList) hud.ApplyPartyControl(thumb);
      if (hasGroggy) combat.SetGroggySlotActorKey(slot, thumb.actor_key());
      combat.SetSummonSlotActorKey(slot, thumb.actor_key());
      combat.ActiveSummonMonsterSlotIcon(true, slot, thumb.actor_key());
    }
    for (const KVNF::ThumbnailMonster& thumb : extra.update_summon_thumbnail()) {
      if (partyList) hud.ApplyPartyControl(thumb);
      if (hasGroggy) combat.SetGroggySlotActorKey(slot, thumb.actor_key());
      combat.UpdateSummonMonsterSlot(slot, &thumb);
    }
    if (extra.update_summon_thumbnail_size() > 0) {
      Core::DataObserver::DataObserver::UpdateSources(
          {ServantsFace::Get().SetServantList(extra.update_summon_thumbnail())});
    }
    // An entry without durations yields 0 for both times, and the timer call below is still made.
    const std::int64_t remainMs =
        extra.update_summon_groggy_expire_duration_size() > 0 ? extra.update_summon_groggy_expire_duration(0) : 0;
    const float remain = static_cast<float>(remainMs) * 0.001f;
    const float total = extra.update_summon_groggy_expire_total_size() > 0
                            ? static_cast<float>(extra.update_summon_groggy_expire_total(0)) * 0.001f
                            : 0.0f;
    // Looked up again because the loops above may have changed the slot's actor key, which the
    // timer needs.
    const std::optional<MirelSkillSlotInfo> groggy = combat.GetGroggySlotBySlotIndex(slot);
    if (groggy && hud.HasCharacterInfoHud() && hud.HasPartyMemberList()) {
      const std::optional<std::int64_t> member = hud.ShowRescueTimer(groggy->actor_key, remain, total);
      if (member) {
        // Takes the remaining time in its unscaled form, while the timer above got it multiplied
        // by 0.001: 4000 here, 4 there.
        ActorPresentationFace::Get().SetGroggy(*member, remainMs, 0, false);
      }
    }
  }
}
